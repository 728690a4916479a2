#pragma once
// The header the planted relative include reaches.

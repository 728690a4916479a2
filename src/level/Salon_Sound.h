#pragma once
// The sound numbers the salon level plays, through the scene's sound player when it has one.

class Salon_Sound {
 public:
  static constexpr int Brushing = 1;
  static constexpr int Intro = 2;
  static constexpr int Button = 3;
  static constexpr int Switch = 6;
  static constexpr int Completion = 7;
  static constexpr int Tap = 9;
  static constexpr int Grab = 10;
  static constexpr int Clip = 11;

  static void play(int number);
  static void stop(int number);
};

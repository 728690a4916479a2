#include "scenes/check_content.h"

#include <memory>
#include <string>

#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "scenes/assets.h"

namespace content {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

const char* levelName(eng::LogLevel level) {
  return level == eng::LogLevel::Error ? "error" : "warning";
}

// Reports the warnings and errors logged since line `from`; returns how many there were.
int reportProblems(std::size_t from, const std::string& where, std::ostream& report) {
  int problems = 0;
  const std::vector<eng::LogLine>& lines = eng::Log::lines();
  for (std::size_t i = from; i < lines.size(); ++i) {
    const eng::LogLine& line = lines[i];
    if (line.level == eng::LogLevel::Info) continue;
    ++problems;
    report << where << ": " << levelName(line.level) << ": " << line.message;
    if (!line.context.empty()) report << " (" << line.context << ")";
    report << "\n";
  }
  return problems;
}

}  // namespace

int checkContent(const ContentCheck& check, std::ostream& report) {
  // The in-memory log is the check's record; start it empty. The report lists the problems, so
  // the log's own echo stays quiet.
  eng::Log::clear();
  eng::Log::setEcho(false);
  // Every line of the run stays readable, however much a scene logs.
  eng::Log::setCapacity(0);
  Assets::get().setDecodeOnLoad(true);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::NullBackend>(),
                                              eng::makeHeadlessServices());
  if (check.registerScenes) check.registerScenes(*engine);

  int scenes = 0, problems = 0;
  for (int n = check.firstScene; n <= check.lastScene; ++n) {
    if (!engine->hasScene(n)) {
      report << "scene " << n << ": not registered\n";
      ++problems;
      continue;
    }
    const std::size_t from = eng::Log::lines().size();
    engine->startScene(n);
    // Whatever the scene requests on its own (the first screen opens the menu, the loading
    // screen its target) runs on within the same frames.
    for (int f = 0; f < check.framesPerScene && !engine->quitRequested(); ++f) engine->step(kFrame);
    problems += reportProblems(from, "scene " + std::to_string(n), report);
    ++scenes;
  }
  const std::size_t from = eng::Log::lines().size();
  engine.reset();
  problems += reportProblems(from, "shutdown", report);

  Assets::get().setDecodeOnLoad(false);
  eng::Log::setCapacity(eng::Log::kDefaultCapacity);
  report << scenes << " scenes checked, " << check.framesPerScene << " frames each: " << problems
         << (problems == 1 ? " problem" : " problems") << "\n";
  return problems == 0 ? 0 : 1;
}

}  // namespace content

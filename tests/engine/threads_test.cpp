// Each thread has its own current engine: widgets made on one thread bind to the frames of that thread's engine, whatever engines other
// threads make meanwhile, and an engine refuses to run a frame or take a sheet on a thread other than its own.

#include <latch>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/image_view.h"
#include "engine/label.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Two engines on two threads, each made before the other's widgets are: each thread's widgets bind to its own engine's frames, measure
// with its own ports and run in its own scene.
TEST(Threads, EachHasItsOwnCurrentEngine) {
  constexpr int threads = 2;
  std::latch made(threads);
  std::latch built(threads);
  float bound[threads] = {};
  int measured[threads] = {};
  int updates[threads] = {};
  const auto run = [&](int index) {
    support::FakePorts fake;
    Engine own(fake.ports());
    const auto side = static_cast<float>(10 * (index + 1));
    own.frames().add("slot.png", support::frameOf({side, side}));
    made.arrive_and_wait();
    auto* image = own.scene().addChild(std::make_unique<ImageView>());
    image->setFrame("slot.png");
    image->addUpdate([&updates, index](float) {
      ++updates[index];
      return Update::again;
    });
    auto* label = own.scene().addChild(std::make_unique<Label>());
    label->setText("龙腾四海");
    (void)label->size();
    own.update(0);
    bound[index] = image->size().width;
    measured[index] = fake.textsMeasured;
    // Neither engine goes while the other's thread still builds under it.
    built.arrive_and_wait();
  };
  std::thread other(run, 1);
  run(0);
  other.join();
  EXPECT_EQ(bound[0], 10);
  EXPECT_EQ(bound[1], 20);
  EXPECT_EQ(measured[0], 1);
  EXPECT_EQ(measured[1], 1);
  EXPECT_EQ(updates[0], 1);
  EXPECT_EQ(updates[1], 1);
}

// A thread without an engine of its own finds none, and one that reaches another thread's engine may not run its frames or ask it
// for sheets.
TEST(Threads, AnotherThreadsEngineIsRefused) {
  support::FakePorts fake;
  Engine own(fake.ports());
  std::string noEngine;
  std::string update;
  std::string sheet;
  std::thread other([&] {
    const auto message = [](const auto& call) {
      try {
        call();
      } catch (const std::logic_error& error) {
        return std::string(error.what());
      }
      return std::string("nothing thrown");
    };
    noEngine = message([] { (void)Engine::current(); });
    update = message([&] { own.update(0); });
    sheet = message([&] { own.loadSheet("bag"); });
  });
  other.join();
  EXPECT_THAT(noEngine, HasSubstr("there is no engine on this thread"));
  EXPECT_THAT(update, HasSubstr("Engine::update was called on a thread other than the one that made the engine"));
  EXPECT_THAT(sheet, HasSubstr("Engine::loadSheet was called on a thread other than the one that made the engine"));
  EXPECT_TRUE(fake.sheetsRead.empty());
  EXPECT_EQ(&Engine::current(), &own);
}

}  // namespace
}  // namespace engine

// The print tests: the real window on the offscreen screen, printing to a private CUPS server
// that runs for the whole test program.
#include <memory>

#include "tests/print/private_cups.h"
#include "tests/ui/window_tests_main.h"

namespace korvante::testing {

// Started once the tests run (not when they are only listed), stopped after the last one.
class CupsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { server = std::make_unique<PrivateCups>(); }
  void TearDown() override { server.reset(); }
  static inline std::unique_ptr<PrivateCups> server;
};

PrivateCups& Cups() { return *CupsEnvironment::server; }

}  // namespace korvante::testing

int main(int argc, char** argv) {
  return korvante::RunWindowTests(argc, argv, new korvante::testing::CupsEnvironment);
}

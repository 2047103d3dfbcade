// MPFR comes in with the first value the fast paths cannot round, not with the
// program: this test, like the program, does not link it.
#include <gtest/gtest.h>
#include <link.h>

#include <cfenv>
#include <cmath>
#include <string_view>

#include "probability/ExpLog.h"

namespace {

bool MpfrMapped() {
  bool found = false;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        if (info->dlpi_name &&
            std::string_view(info->dlpi_name).find("libmpfr") != std::string_view::npos)
          *static_cast<bool*>(data) = true;
        return 0;
      },
      &found);
  return found;
}

TEST(MpfrLoading, TheFirstValueTheFastPathsCannotRoundLoadsMpfr) {
  ASSERT_FALSE(MpfrMapped()) << "linked, so mapped at start";
  EXPECT_EQ(Exp80(0), 1);
  EXPECT_NEAR(double(Log80(Exp80(1.5L))), 1.5, 1e-15);
  EXPECT_FALSE(MpfrMapped()) << "loaded for values the fast paths round";
  const std::uint64_t before = ExpLogSlowPaths();
  // Next to the overflow and among the subnormals MPFR rounds every value.
  const struct { Extended x; } table[] = {{11356.25L}, {-11380.5L}};
  for (const auto& t : table) {
    SCOPED_TRACE(double(t.x));
    // Loading the library and its work must not raise a fault flag of their
    // own: the event loop would show it as the handler's fault.
    std::feclearexcept(FE_ALL_EXCEPT);
    const Extended r = Exp80(t.x);
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
    std::feclearexcept(FE_ALL_EXCEPT);
    const Extended wanted = std::exp(t.x);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_GT(r, 0);
    // The C library's e^x is within an ulp or so, also as a subnormal.
    EXPECT_LE(std::fabs(r - wanted), std::fabs(wanted) * 0x1p-62L + 0x1p-16444L);
  }
  EXPECT_EQ(ExpLogSlowPaths(), before + 2);
  EXPECT_TRUE(MpfrMapped());
}

}  // namespace

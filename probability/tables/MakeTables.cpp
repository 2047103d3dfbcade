// Writes ExpLogTables.inc: the constants and tables of ExpLog.cpp, each value
// taken from MPFR at 400 bits and split into 80-bit parts (hi = the value
// rounded, lo = the rest rounded, and so on). Run it and commit its output:
//   explog_tables > probability/ExpLogTables.inc
#include <mpfr.h>

#include <cstdio>

namespace {

constexpr mpfr_prec_t kPrecision = 400;

// Prints value as a sum of `parts` long doubles, the first with at most
// `leading` significant bits, each later one the rounded rest.
void Parts(const char* name, const mpfr_t value, int parts, int leading = 64) {
  mpfr_t rest, part;
  mpfr_init2(rest, kPrecision);
  mpfr_init2(part, 64);
  mpfr_set(rest, value, MPFR_RNDN);
  std::printf("constexpr Extended %s[] = {", name);
  for (int i = 0; i < parts; ++i) {
    mpfr_set_prec(part, i == 0 ? leading : 64);
    mpfr_set(part, rest, MPFR_RNDN);
    mpfr_sub(rest, rest, part, MPFR_RNDN);
    std::printf("%s%LaL", i ? ", " : "", mpfr_get_ld(part, MPFR_RNDN));
  }
  std::printf("};\n");
  mpfr_clears(rest, part, nullptr);
}

}  // namespace

int main() {
  mpfr_t v, c;
  mpfr_inits2(kPrecision, v, c, nullptr);
  std::printf("// Made by tables/MakeTables.cpp; do not edit.\n\n");

  // ln 2 / 256 with a leading part of 42 bits: N times it is exact for |N| < 2^22.
  mpfr_const_log2(v, MPFR_RNDN);
  mpfr_div_ui(v, v, 256, MPFR_RNDN);
  Parts("kLn2By256", v, 2, 42);
  mpfr_const_log2(v, MPFR_RNDN);
  mpfr_ui_div(v, 256, v, MPFR_RNDN);
  Parts("k256ByLn2", v, 1);
  // ln 2 with a leading part of 49 bits: exact times any exponent of the format.
  mpfr_const_log2(v, MPFR_RNDN);
  Parts("kLn2", v, 3, 49);
  std::printf("\n");

  // 2^(j / 256) for j = 0 .. 255 as a first part of 32 bits and the rest: the
  // first part times a value of 32 bits is exact.
  std::printf("constexpr Extended kExp2[256][2] = {\n");
  for (int j = 0; j < 256; ++j) {
    mpfr_set_ui(v, j, MPFR_RNDN);
    mpfr_div_ui(v, v, 256, MPFR_RNDN);
    mpfr_exp2(v, v, MPFR_RNDN);
    mpfr_t part;
    mpfr_init2(part, 32);
    mpfr_set(part, v, MPFR_RNDN);
    const long double hi = mpfr_get_ld(part, MPFR_RNDN);
    mpfr_sub(v, v, part, MPFR_RNDN);
    mpfr_set_prec(part, 64);
    mpfr_set(part, v, MPFR_RNDN);
    std::printf("    {%LaL, %LaL},\n", hi, mpfr_get_ld(part, MPFR_RNDN));
    mpfr_clear(part);
  }
  std::printf("};\n\n");

  // For i = 181 .. 362: c = 256 / i rounded to 80 bits, and -ln c as hi + lo.
  std::printf("constexpr int kFirstLogIndex = 181;\n");
  std::printf("constexpr Extended kLogTable[182][3] = {\n");
  for (int i = 181; i <= 362; ++i) {
    mpfr_t c64, part;
    mpfr_init2(c64, 64);
    mpfr_init2(part, 64);
    mpfr_set_ui(c, 256, MPFR_RNDN);
    mpfr_div_ui(c64, c, i, MPFR_RNDN);
    mpfr_log(v, c64, MPFR_RNDN);
    mpfr_neg(v, v, MPFR_RNDN);
    mpfr_set(part, v, MPFR_RNDN);
    const long double hi = mpfr_get_ld(part, MPFR_RNDN);
    mpfr_sub(v, v, part, MPFR_RNDN);
    mpfr_set(part, v, MPFR_RNDN);
    std::printf("    {%LaL, %LaL, %LaL},\n", mpfr_get_ld(c64, MPFR_RNDN), hi,
                mpfr_get_ld(part, MPFR_RNDN));
    mpfr_clears(c64, part, nullptr);
  }
  std::printf("};\n");
  mpfr_clears(v, c, nullptr);
  mpfr_free_cache();
  return 0;
}

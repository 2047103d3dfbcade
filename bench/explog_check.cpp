// Checks Exp80 and Log80 against MPFR over the program's whole domain (every
// power of every n and p, every point of the normal curves) and random
// arguments up to the count given (default 10 million), and prints how often
// the fast paths could not decide and how close they came to their bounds.
//   explog_check [COUNT]
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ExpLogArguments.h"
#include "StepReference.h"
#include "probability/ExpLog.h"
#include "probability/ExpLogParts.h"

namespace {

// |hi + lo - exact| in 200 bits
long double ErrorOf(const explog::Pair& v, mpfr_t exact) {
  mpfr_t got, part;
  mpfr_inits2(200, got, part, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_ld(got, v.hi, MPFR_RNDN);
  mpfr_set_ld(part, v.lo, MPFR_RNDN);
  mpfr_add(got, got, part, MPFR_RNDN);
  mpfr_sub(got, got, exact, MPFR_RNDN);
  const long double e = std::fabs(mpfr_get_ld(got, MPFR_RNDN));
  mpfr_clears(got, part, static_cast<mpfr_ptr>(nullptr));
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 10000000;
  const ExpLogArguments domain = ExpLogArguments::Program(1, 2);
  // Random arguments make up the count, a million of each kind at least.
  const long domainSize = static_cast<long>(domain.exps.size() + domain.logs.size());
  const ExpLogArguments extra =
      ExpLogArguments::Edges(static_cast<int>(std::max(1000000L, (count - domainSize) / 2)));

  long wrong = 0, exps = 0, logs = 0;
  long double worstExp = 0, worstLog = 0;
  mpfr_t exact, x;
  mpfr_inits2(200, exact, x, static_cast<mpfr_ptr>(nullptr));
  std::uint64_t slowBefore = ExpLogSlowPaths();
  for (const ExpLogArguments* a : {&domain, &extra}) {
    for (long double v : a->exps) {
      ++exps;
      long double r = Exp80(v), e = reference::Exp(v);
      if (std::memcmp(&r, &e, 10) != 0 && ++wrong <= 10)
        std::printf("exp(%La) = %La, rounded exactly %La\n", v, r, e);
      if (v >= -11354 && v <= 11356 && std::fabs(v) >= 0x1p-70L) {
        int k = 0;
        const explog::Pair p = explog::ExpBeforeRounding(v, k);
        mpfr_set_ld(x, v, MPFR_RNDN);
        mpfr_exp(exact, x, MPFR_RNDN);
        mpfr_mul_2si(exact, exact, -k, MPFR_RNDN);
        worstExp = std::max(worstExp, ErrorOf(p, exact));
      }
    }
    for (long double v : a->logs) {
      ++logs;
      long double r = Log80(v), e = reference::Log(v);
      if (std::memcmp(&r, &e, 10) != 0 && ++wrong <= 10)
        std::printf("ln(%La) = %La, rounded exactly %La\n", v, r, e);
      if (v != 1) {
        const explog::Pair p = explog::LogBeforeRounding(v);
        mpfr_set_ld(x, v, MPFR_RNDN);
        mpfr_log(exact, x, MPFR_RNDN);
        worstLog = std::max(worstLog, ErrorOf(p, exact) / std::fabs(p.hi));
      }
    }
    if (a == &domain) {
      std::printf("the program's domain: %zu exp, %zu ln, slow path %llu times\n", a->exps.size(),
                  a->logs.size(), static_cast<unsigned long long>(ExpLogSlowPaths() - slowBefore));
      slowBefore = ExpLogSlowPaths();
    }
  }
  mpfr_clears(exact, x, static_cast<mpfr_ptr>(nullptr));
  std::printf("powers of two, next to 1, the edges, random: slow path %llu times\n",
              static_cast<unsigned long long>(ExpLogSlowPaths() - slowBefore));
  std::printf("%ld exp and %ld ln checked, %ld not correctly rounded\n", exps, logs, wrong);
  std::printf(
      "largest fast-path error: exp 2^%.2f absolute (bound 2^-79), ln 2^%.2f relative (bound "
      "2^-97)\n",
      static_cast<double>(std::log2(worstExp)), static_cast<double>(std::log2(worstLog)));
  return wrong == 0 ? 0 : 1;
}

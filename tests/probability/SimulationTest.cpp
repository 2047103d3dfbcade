// The generator against its authors' published outputs, the mapping to hits at
// its edges, and the counts of stored runs, which must also fit B(n; p).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "probability/Probability.h"
#include "probability/Simulation.h"

namespace {

TEST(Generator, SplitMix64GivesItsPublishedOutputs) {
  SplitMix64 mix(1234567);
  for (std::uint64_t want : std::initializer_list<std::uint64_t>{
           6457827717110365317u, 3203168211198807973u, 9817491932198370423u, 4593380528125082431u,
           16408922859458223821u})
    EXPECT_EQ(mix.Next(), want);
}

TEST(Generator, Xoshiro256StarStarGivesItsPublishedOutputs) {
  Xoshiro256 g(Xoshiro256::State{1, 2, 3, 4});
  for (std::uint64_t want : std::initializer_list<std::uint64_t>{
           11520u, 0u, 1509978240u, 1215971899390074240u, 1216172134540287360u, 607988272756665600u,
           16172922978634559625u, 8476171486693032832u, 10595114339597558777u,
           2904607092377533576u})
    EXPECT_EQ(g.Next(), want);
}

TEST(Generator, ASeedBecomesSplitMix64sFirstFourOutputs) {
  EXPECT_EQ(Xoshiro256(0).Zustand(), (Xoshiro256::State{0xe220a8397b1dcdafu, 0x6e789e6aa1b965f4u,
                                                        0x06c45d188009454fu, 0xf88bb8a8724c81ecu}));
}

TEST(Trefferregel, BoundIsFloorOfPTimesTwoToThe64) {
  struct Fall {
    std::uint64_t a, b, schwelle;
    bool immer;
  };
  const Fall faelle[] = {
      {0, 100, 0, false},
      {1, 2, 1ull << 63, false},
      {1, 100, 184467440737095516u, false},  // 2^64 / 100 = 184467440737095516.16
      {99, 100, 18262276632972456099u, false},
      {1, 3, 6148914691236517205u, false},
      {100, 100, 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.a) + "/" + std::to_string(f.b));
    const Trefferregel r(f.a, f.b);
    EXPECT_EQ(r.schwelle, f.schwelle);
    EXPECT_EQ(r.immer, f.immer);
    if (f.immer) continue;
    // Exactly the integers below the bound hit.
    if (f.schwelle > 0) {
      EXPECT_TRUE(r.Trifft(f.schwelle - 1));
    }
    EXPECT_FALSE(r.Trifft(f.schwelle));
    EXPECT_FALSE(r.Trifft(UINT64_MAX));
  }
  EXPECT_TRUE(Trefferregel(1, 1).Trifft(UINT64_MAX));
  EXPECT_FALSE(Trefferregel(0, 1).Trifft(0));
}

TEST(Simulation, PZeroMissesAndPOneHitsEveryTrial) {
  for (std::uint32_t n : {1u, 7u, 200u}) {
    Simulation nie(n, 0, 100, 42), immer(n, 100, 100, 42);
    nie.Laufe(1000);
    immer.Laufe(1000);
    std::vector<std::uint64_t> alle0(n + 1, 0), allen(n + 1, 0);
    alle0[0] = allen[n] = 1000;
    EXPECT_EQ(nie.Anzahlen(), alle0) << n;
    EXPECT_EQ(immer.Anzahlen(), allen) << n;
    EXPECT_EQ(immer.Versuche(), 1000u * n);
  }
}

TEST(Simulation, StepsOfAnySizeGiveTheCountsOfOneRun) {
  Simulation ganz(30, 37, 100, 7), stufen(30, 37, 100, 7);
  ganz.Laufe(11111);
  for (std::uint64_t step : {1u, 10u, 100u, 1000u, 10000u}) stufen.Laufe(step);
  EXPECT_EQ(stufen.Durchgaenge(), 11111u);
  EXPECT_EQ(stufen.Anzahlen(), ganz.Anzahlen());
  // The runs one by one are the counts' runs, in the same order.
  EXPECT_EQ(stufen.Ergebnisse(), ganz.Ergebnisse());
  std::vector<std::uint64_t> gezaehlt(31, 0);
  for (std::uint16_t k : ganz.Ergebnisse()) ++gezaehlt[k];
  EXPECT_EQ(gezaehlt, ganz.Anzahlen());
  // A run's single trials, drawn again, have its hits.
  for (std::uint64_t r : {0u, 1u, 777u, 11110u}) {
    const std::vector<bool> folge = ganz.Versuchsfolge(r);
    ASSERT_EQ(folge.size(), 30u);
    EXPECT_EQ(std::count(folge.begin(), folge.end(), true), ganz.Ergebnisse()[r]) << r;
  }
  Simulation andere(30, 37, 100, 8);
  andere.Laufe(11111);
  EXPECT_NE(andere.Anzahlen(), ganz.Anzahlen());
}

// Pearson's statistic against N * B(n; p; k), outcomes pooled from both ends
// until each cell expects at least 5, and the upper 0.1 % point of chi-square
// for its degrees of freedom (Wilson and Hilferty, within 1 % there).
struct Anpassung {
  double chi2, grenze;
};
Anpassung ChiQuadrat(const std::vector<std::uint64_t>& counts, std::uint32_t n, double p) {
  const auto runs = static_cast<double>([&] {
    std::uint64_t s = 0;
    for (auto c : counts) s += c;
    return s;
  }());
  std::vector<double> erwartet, beobachtet;
  double e = 0, o = 0;
  for (std::uint32_t k = 0; k <= n; ++k) {
    e += runs * binomial(n, k, p);
    o += static_cast<double>(counts[k]);
    if (e >= 5 || k == n) {
      erwartet.push_back(e), beobachtet.push_back(o);
      e = o = 0;
    }
  }
  if (erwartet.size() > 1 && erwartet.back() < 5) {  // the last cell joins its neighbour
    erwartet[erwartet.size() - 2] += erwartet.back();
    beobachtet[beobachtet.size() - 2] += beobachtet.back();
    erwartet.pop_back(), beobachtet.pop_back();
  }
  double chi2 = 0;
  for (std::size_t i = 0; i < erwartet.size(); ++i)
    chi2 += (beobachtet[i] - erwartet[i]) * (beobachtet[i] - erwartet[i]) / erwartet[i];
  const double df = static_cast<double>(erwartet.size() - 1), a = 2 / (9 * df);
  const double w = 1 - a + 3.0902 * std::sqrt(a);
  return {chi2, df * w * w * w};
}

// Recorded from this code; the same counts came from a separate transcription
// of both generators and the rule, and the test below fits them to B(n; p).
struct Gespeichert {
  std::uint64_t seed;
  std::uint32_t n;
  int pos;
  std::uint64_t runs;
  std::vector<std::uint64_t> counts;
};
const Gespeichert kGespeichert[] = {
    {2026, 10, 30, 1000, {22, 107, 227, 296, 196, 108, 39, 4, 1, 0, 0}},
    {0, 20, 50, 10000, {0,    0,    2,   11,  48,  127, 371, 738, 1234, 1545, 1728,
                        1557, 1240, 751, 407, 168, 58,  13,  2,   0,    0}},
    {12345678901234567890u, 5, 1, 500, {474, 26, 0, 0, 0, 0}},
    {99, 12, 83, 2000, {0, 0, 0, 0, 0, 3, 16, 60, 166, 393, 573, 567, 222}},
};

TEST(Simulation, StoredRunsGiveTheirCountsAndFitTheDistribution) {
  for (const Gespeichert& g : kGespeichert) {
    SCOPED_TRACE("seed " + std::to_string(g.seed) + ", n " + std::to_string(g.n));
    Simulation s(g.n, static_cast<std::uint64_t>(g.pos), 100, g.seed);
    s.Laufe(g.runs);
    EXPECT_EQ(s.Anzahlen(), g.counts);
    const Anpassung fit = ChiQuadrat(g.counts, g.n, g.pos / 100.0);
    EXPECT_LT(fit.chi2, fit.grenze);
  }
}

// Large runs at fixed seeds: the counts fit B(n; p), and the same counts do not
// fit a p two hundredths off, so the check would see a skewed rule.
TEST(Simulation, LargeRunsFitTheirDistributionAndNoNeighbour) {
  struct Fall {
    std::uint64_t seed;
    std::uint32_t n;
    int pos;
  };
  for (const Fall f :
       {Fall{1, 1, 50}, Fall{2, 20, 50}, Fall{3, 200, 37}, Fall{4, 50, 3}, Fall{5, 100, 95}}) {
    SCOPED_TRACE("n " + std::to_string(f.n) + ", p " + std::to_string(f.pos));
    Simulation s(f.n, static_cast<std::uint64_t>(f.pos), 100, f.seed);
    s.Laufe(100000);
    const Anpassung fit = ChiQuadrat(s.Anzahlen(), f.n, f.pos / 100.0);
    EXPECT_LT(fit.chi2, fit.grenze);
    const Anpassung daneben = ChiQuadrat(s.Anzahlen(), f.n, (f.pos + 2) / 100.0);
    EXPECT_GT(daneben.chi2, daneben.grenze);
  }
}

TEST(Simulation, RangeCountIsClippedToTheOutcomes) {
  Simulation s(10, 30, 100, 2026);
  s.Laufe(1000);
  EXPECT_EQ(s.Anzahl(2, 4), 227u + 296u + 196u);
  EXPECT_EQ(s.Anzahl(-5, 50), 1000u);
  EXPECT_EQ(s.Anzahl(4, 3), 0u);
}

TEST(SeedAusText, TakesDecimalsUpToTwoToThe64MinusOne) {
  struct Fall {
    const char* text;
    std::optional<std::uint64_t> seed;
  };
  const Fall faelle[] = {
      {"0", 0},
      {" 42 ", 42},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-1", std::nullopt},
      {"1e3", std::nullopt},
      {"4 2", std::nullopt},
  };
  for (const Fall& f : faelle) EXPECT_EQ(SeedAusText(f.text), f.seed) << '"' << f.text << '"';
}

}  // namespace

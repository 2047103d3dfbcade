// The answers' words where there is no answer or it lies at an end: what the
// dialog and the command line say then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Unit12/Antworten.h"
#include "vcl/core/NumberText.h"

namespace {

class AntwortenTest : public testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(','); }
  void TearDown() override { SetDecimalSeparator('.'); }
  static Sicherheit Q(const char* text) { return *SicherheitAusProzent(text); }
};

TEST_F(AntwortenTest, WhereThereIsNoAnswer) {
  const struct {
    std::vector<std::string> teile, want;
  } cases[] = {
      // 0,99^200 ≈ 0,134 is already above 5 %.
      {QuantilAntwort(200, {1, 100}, Q("5")),
       {"B(200; 0,01), q = 5 %", "kleinstes k mit P(X ≤ k) ≥ q: k = 0 (P(X ≤ 0) = 0,13398)",
        "kein k hat P(X ≤ k) ≤ q: schon P(X ≤ 0) = 0,13398"}},
      {MindestanzahlAntwort(1, {0, 1}, Q("50")),
       {"p = 0, mindestens 1 Treffer, q = 50 %", "mit p = 0 gibt es keinen Treffer"}},
      // P(X >= 20) of B(10 000; 0,001) is 0,0034376: not even 10 000 trials reach 50 %.
      {MindestanzahlAntwort(20, {1, 1000}, Q("50")),
       {"p = 0,001, mindestens 20 Treffer, q = 50 %",
        "auch n = 10000 reicht nicht: P(X ≥ 20) = 0,00343757"}},
      // More hits than trials: no p gives them.
      {PAntwort(5, 6, Q("50")),
       {"n = 5, k = 6, q = 50 %, p in Tausendsteln",
        "größtes p mit P(X ≤ 6) ≥ q: p = 1 (P(X ≤ 6) = 1)",
        "kein p gibt P(X ≥ 6) ≥ q: mehr als n Treffer gibt es nicht"}},
      // k = 0: (1 − p)^5 >= 1/2 up to p = 0,129; every p has P(X >= 0) = 1, the least is 0.
      {PAntwort(5, 0, Q("50")),
       {"n = 5, k = 0, q = 50 %, p in Tausendsteln",
        "größtes p mit P(X ≤ 0) ≥ q: p = 0,129 (P(X ≤ 0) = 0,501292, bei p = 0,13 nur 0,498421)",
        "kleinstes p mit P(X ≥ 0) ≥ q: p = 0 (P(X ≥ 0) = 1)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want.front());
    EXPECT_EQ(c.teile, c.want);
  }
}

TEST_F(AntwortenTest, FractionsAndPercentagesAsTheyAreWritten) {
  EXPECT_EQ(AnteilText({1, 6}), "1/6");
  EXPECT_EQ(AnteilText({1, 3}), "1/3");
  EXPECT_EQ(AnteilText({3, 10}), "0,3");
  EXPECT_EQ(AnteilText({1667, 10000}), "0,1667");
  EXPECT_EQ(AnteilText({1, 1}), "1");
  EXPECT_EQ(ProzentText(Q("99,5")), "99,5 %");
  EXPECT_EQ(ProzentText(Q("0,001")), "0,001 %");
  EXPECT_EQ(EineZeile({"a", "b", "c"}), "a; b; c");
}

}  // namespace

#pragma once
// Arguments for checking exp and ln: those the program forms, the format's
// edges, and random ones over the whole range.
#include <vector>

struct ExpLogArguments {
  std::vector<long double> exps, logs;

  // Every kStep-th power of each (n, p) and the normal curve of every
  // curveEvery-th (n, p).
  static ExpLogArguments Program(int kStep, int curveEvery);
  // Powers of two, values next to 1 and the edges of the range; `random`
  // arguments of each kind besides.
  static ExpLogArguments Edges(int random);
};

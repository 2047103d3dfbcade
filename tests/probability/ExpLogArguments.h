#pragma once
// Arguments for checking exp and ln: those the program forms, the format's
// edges, and random ones over the whole range.
#include <vector>

struct ExpLogArguments {
  // Every kStep-th power of each (n, p) and the normal curve of every
  // curveEvery-th (n, p); `random` arguments of each kind besides.
  ExpLogArguments(int kStep, int curveEvery, int random);

  std::vector<long double> exps, logs;
};

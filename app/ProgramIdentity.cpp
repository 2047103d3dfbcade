/*
 * Builds the program's identity once, on the first call, and hands every caller a reference to it.
 */
#include "app/ProgramIdentity.h"

const ApplicationIdentity& ProgramIdentity() {
  static const ApplicationIdentity identity{"binomial",      "the Binomial team",
                                            "quorvantel.de", BINOMIAL_VERSION,
                                            BINOMIAL_APP_ID, BINOMIAL_PRINTING_MODULE};
  return identity;
}

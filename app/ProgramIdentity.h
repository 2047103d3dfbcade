#pragma once
#include "vcl/Identity.h"

// The program's name, maker, version and desktop entry id, as installed.
const ApplicationIdentity& ProgramIdentity();

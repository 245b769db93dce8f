#pragma once
// Helpers for tests that put save data on disk: a fresh folder per test and raw file access.
#include "support/TempFiles.h"

namespace prefs_test {

/// A fresh folder for one test's save data.
class TempFolder : public testing_support::TempFolder {
public:
    TempFolder() : testing_support::TempFolder("prefs") {}
};

using testing_support::ReadBytes;
using testing_support::WithSuffix;
using testing_support::WriteBytes;

}  // namespace prefs_test

// The start of a test of saving: a new record over a store in memory, and the same again at its
// end, so that no test sees what another saved.
#pragma once

#include <gtest/gtest.h>

#include "platform/PrefsStore.h"
#include "state/GameVar.h"

namespace zbtest {

class NewRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zb::Preferences().openMemory();
    GameVar = GameVarRecord{};
  }
  void TearDown() override {
    GameVar = GameVarRecord{};
    zb::Preferences().openMemory();
  }
};

}  // namespace zbtest

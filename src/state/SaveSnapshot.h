// The frame's part of a save: the record copied at one moment, with the secret key each saved
// entry's check will take. The rows (value, check, key index of every saved entry) are made from
// the copy only when the save is written, on the store's writer thread, so the frame pays for a
// copy and a few hundred draws, and the record may change right after without touching the save.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/PrefsStore.h"
#include "state/GameVar.h"

class SaveSnapshot final : public zb::PrefsStore::Snapshot {
 public:
  // On the frame. A snapshot that served a save before is taken again over its own storage.
  void take(const GameVarRecord& record);
  // The rows of the save, written over those of the last one; the secret keys drawn at take.
  void rows(zb::PrefsStore::RowWriter& into) override;

 private:
  GameVarRecord record_;
  std::vector<std::uint8_t> secrets_;  // by saved key
};

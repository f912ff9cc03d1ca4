// The whole saves of the game: the snapshot the frame hands over, the writer thread's batch, and
// what follows each save that landed.
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <variant>

#include "platform/PrefsStore.h"

namespace zb {

PrefsStore::Row& PrefsStore::RowWriter::next(std::string_view key) {
  if (used_ == rows_.size()) rows_.emplace_back();
  Row& row = rows_[used_++];
  row.key.assign(key);
  return row;
}

void PrefsStore::RowWriter::add(std::string_view key, int value) { next(key).value = value; }

void PrefsStore::RowWriter::add(std::string_view key, float value) { next(key).value = value; }

void PrefsStore::RowWriter::add(std::string_view key, std::string_view text) {
  Row& row = next(key);
  if (auto* held = std::get_if<std::string>(&row.value))
    held->assign(text);
  else
    row.value = std::string(text);
}

std::shared_ptr<PrefsStore::Snapshot> PrefsStore::spareSnapshot() {
  std::lock_guard lock(spareMutex_);
  return std::exchange(spare_, nullptr);
}

void PrefsStore::keepSpare(std::shared_ptr<Snapshot> snapshot) {
  std::shared_ptr<Snapshot> dropped;
  {
    std::lock_guard lock(spareMutex_);
    dropped = std::exchange(spare_, std::move(snapshot));
  }
  // `dropped`, a whole record, is freed here, outside the lock the frame takes the spare under.
}

void PrefsStore::save(std::shared_ptr<Snapshot> snapshot) {
  if (!snapshot) return;
  ++savesAsked_;
  // Asking never waits for a write in progress: only a batch of the frame's own holds the lock.
  if (frameBatches_ == 0) {
    std::shared_ptr<Snapshot> replaced;
    {
      std::lock_guard lock(spareMutex_);
      replaced = std::exchange(waiting_, std::move(snapshot));
    }
    // Not begun, so never to be: its storage serves the next save.
    if (replaced) keepSpare(std::move(replaced));
    writer_.post([this] { writeSave(); });
    return;
  }
  std::lock_guard lock(mutex_);
  writeSnapshot(*snapshot);
  saveInBatch_ = true;
  keepSpare(std::move(snapshot));
}

// Writes the newest snapshot waiting; there is none when the job of an earlier save took it up
// first.
void PrefsStore::writeSave() {
  std::shared_ptr<Snapshot> snapshot;
  {
    std::lock_guard lock(spareMutex_);
    snapshot = std::exchange(waiting_, nullptr);
  }
  if (!snapshot) return;
  {
    std::lock_guard lock(mutex_);
    beginBatch(false);
    writeSnapshot(*snapshot);
    saveInBatch_ = true;
    commitBatch();
  }
  keepSpare(std::move(snapshot));
}

void PrefsStore::writeSnapshot(Snapshot& snapshot) {
  {
    RowWriter rows(saveRows_);
    snapshot.rows(rows);
  }
  for (const Row& row : saveRows_)
    if (!writeRow(row)) break;
}

void PrefsStore::saveLanded(bool ok) {
  lastSaveLanded_ = ok;
  if (!ok) {
    ++failedSaves_;
    std::cerr << "zurbike: the game could not be saved: " << lastError_ << "\n";
    return;
  }
  if (afterSave_) afterSave_(path_);
}

bool PrefsStore::waitForSaves() {
  writer_.wait();
  std::lock_guard lock(mutex_);
  return lastSaveLanded_;
}

int PrefsStore::failedSaves() const {
  std::lock_guard lock(mutex_);
  return failedSaves_;
}

void PrefsStore::setAfterSave(AfterSave hook) {
  std::lock_guard lock(mutex_);
  afterSave_ = std::move(hook);
}

}  // namespace zb

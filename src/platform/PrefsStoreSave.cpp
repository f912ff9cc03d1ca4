// The whole saves of the game: the rows the frame hands over, the writer thread's batch, and what
// follows each save that landed.
#include <iostream>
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

PrefsStore::Rows PrefsStore::spareRows() {
  std::lock_guard lock(spareMutex_);
  return std::exchange(spare_, {});
}

void PrefsStore::save(Rows rows) {
  // Asking never waits for a write in progress: only a batch of the frame's own holds the lock.
  if (frameBatches_ == 0) {
    writer_.post([this, rows = std::move(rows)]() mutable { writeSave(rows); });
    return;
  }
  std::lock_guard lock(mutex_);
  for (const Row& row : rows)
    if (!writeRow(row)) break;
  saveInBatch_ = true;
}

void PrefsStore::writeSave(Rows& rows) {
  {
    std::lock_guard lock(mutex_);
    beginBatch(false);
    for (const Row& row : rows)
      if (!writeRow(row)) break;
    saveInBatch_ = true;
    commitBatch();
  }
  std::lock_guard lock(spareMutex_);
  spare_ = std::move(rows);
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

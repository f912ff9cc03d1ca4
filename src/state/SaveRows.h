// The frame's part of a save: the record as the rows a save writes, every saved entry with its
// check and key index, taken at one moment. The record may change right after; the rows keep
// the values of that moment. GameVar.Save() hands them to the store's writer, written over the
// rows of a save the writer has finished with, so a save allocates next to nothing.
#pragma once

#include "platform/PrefsStore.h"
#include "state/GameVar.h"

void SaveRows(const GameVarRecord& record, zb::PrefsStore::Rows& rows);

// The frame's part of a save: the record as the rows a save writes, every saved entry with its
// check and key index, taken at one moment. The record may change right after; the rows keep
// the values of that moment. GameVar.Save() hands them to the store's writer.
#pragma once

#include "platform/PrefsStore.h"
#include "state/GameVar.h"

zb::PrefsStore::Rows SaveRows(const GameVarRecord& record);

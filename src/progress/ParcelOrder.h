// Sending for the next bike part: the rule both the parts list and the compact send panel
// follow. One parcel at a time, the parts in order, none after the 32nd, the next part's
// experience lock (a premium send skips it), then the price in rubies. A send that passes pays,
// refreshes the ruby display and makes the parcel arrive on the road; the caller then closes its
// popup through the hub, which saves.
#pragma once

class UIManager;
class TouchManager;

namespace ParcelOrder {

// The lock in front of the next part (lock index bupum_index): its experience level is not
// reached and it was not lifted. False once every part is owned.
bool NextLocked();

// Why a send of part number `sort` + 1 may not go, before any price is looked at: the untranslated
// message, or nullptr. `skipCondition`: a premium send, which ignores the lock.
const char* Refusal(int sort, bool skipCondition);

// Pays `price` rubies and sends the parcel; false, with the message shown, when rubies are short.
bool PayAndSend(int price, UIManager* hub, TouchManager* touch);

}  // namespace ParcelOrder

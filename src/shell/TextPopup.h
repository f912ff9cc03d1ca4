// What every small popup with one text shares: SetText writes into its label. The label is the
// `txt` the scene names; unset, the popup's own label, else its child "txt".
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
}

class TextPopup : public zb::Component {
 public:
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::Label* txt = nullptr;

  void SetText(std::string s);

 protected:
  zb::Label* TextLabel() const;
  // A kind's own fields or operations after the shared ones.
  template <class List>
  static List Joined(const List& shared, const List& own) {
    List all = shared;
    all.insert(all.end(), own.begin(), own.end());
    return all;
  }
};

// SPDX-License-Identifier: Apache-2.0
#include "metafile/metafile.h"

#include <algorithm>
#include <map>

namespace lintok {

int Metafile::CreateFontIndirect(const LogFont& font) {
  const int object = next_object_++;
  live_.push_back(object);
  records_.emplace_back(std::in_place_type<record::CreateFont>, record::CreateFont{object, font});
  return object;
}

void Metafile::DeleteObject(int object) {
  const auto found = std::find(live_.begin(), live_.end(), object);
  if (found == live_.end()) return;  // not ours, or deleted already
  live_.erase(found);
  records_.emplace_back(std::in_place_type<record::Delete>, record::Delete{object});
}

void Metafile::Play(const Metafile& other) {
  std::map<int, int> number;  // theirs -> ours
  auto ours = [&](int theirs) {
    const auto found = number.find(theirs);
    return found == number.end() ? -1 : found->second;
  };
  for (const MetafileRecord& r : other.records_) {
    if (const auto* create = std::get_if<record::CreateFont>(&r)) {
      number[create->object] = CreateFontIndirect(create->font);
    } else if (const auto* select = std::get_if<record::Select>(&r)) {
      if (const int object = ours(select->object); object >= 0) SelectObject(object);
    } else if (const auto* erase = std::get_if<record::Delete>(&r)) {
      if (const int object = ours(erase->object); object >= 0) DeleteObject(object);
      number.erase(erase->object);
    } else {
      records_.push_back(r);
    }
  }
  for (const auto& [theirs, object] : number) DeleteObject(object);
}

}  // namespace lintok

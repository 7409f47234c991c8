#include "core/section_state.h"

#include "materials/design_code.h"

namespace korvante {

TSectionState S;
std::vector<TSheetOrigin> Sheets(2);
int32_t LastSheet = 0;

template <int N>
void ShortString<N>::Assign(const std::string& utf8, int maxChars) {
  const int limit = maxChars < N ? maxChars : N;
  // Cut after N characters; UTF-8 continuation bytes (10xxxxxx) do not start a character.
  size_t i = 0;
  int chars = 0;
  while (i < utf8.size()) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      if (chars == limit) break;
      ++chars;
    }
    ++i;
  }
  text = utf8.substr(0, i);
}
template struct ShortString<5>;
template struct ShortString<6>;

void ResetSectionState() {
  S = TSectionState{};
  Sheets.assign(2, TSheetOrigin{});
  LastSheet = 0;
  ResetActiveCode();
}

}  // namespace korvante

// What the wizard's two appearance pages are made of: controls placed in
// design twips, labels that size themselves to their text, and the colour
// rows (a picker box painted in the row's colour, and a sample label with the
// colour's text, which is what the menu document gets).
#pragma once

#include <windows.h>

#include <string>

#include "creator/colour_text.h"
#include "document/colour.h"
#include "win32/design_layout.h"

namespace creator {

// Makes controls of `parent` inside a frame whose top-left corner is at
// `origin` twips of the parent's client area, from positions given in twips
// relative to the frame, as the designs give them; each goes into `layout`,
// which places it at the parent's dpi.
class Placer {
 public:
  Placer(HWND parent, win::DesignLayout& layout, POINT origin = {0, 0})
      : parent_(parent), layout_(&layout), origin_(origin) {}

  // A placer for the controls inside a frame at (left, top) twips of this one.
  Placer Inside(int left, int top) const;
  // A group frame with `caption`; the placer for the controls inside it.
  Placer Frame(const wchar_t* caption, int left, int top, int width, int height) const;

  HWND Control(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style,
               int left, int top, int width, int height, int id = 0,
               win::DesignLayout::Fit fit = {}) const;
  // A label as large as its text (it keeps that size on later texts through
  // win::FitToText).
  HWND AutoLabel(const wchar_t* text, int left, int top, bool right_aligned = false) const;
  // A label of a fixed size, its text wrapped.
  HWND Label(const wchar_t* text, int left, int top, int width, int height) const;
  // An AutoLabel that ends before `field`, made after it, however wide its
  // text comes out (win::KeepBefore).
  void KeepBefore(HWND label, HWND field) const;

  HWND parent() const { return parent_; }

 private:
  HWND parent_;
  win::DesignLayout* layout_;
  POINT origin_;
};

// One colour row: its label, its picker box (a push button that paints
// itself in the colour and opens the colour dialog) and its sample label.
class ColourPicker {
 public:
  struct Design {
    const wchar_t* label;
    POINT label_at;  // twips, in the frame
    bool label_right_aligned;
    POINT picker_at;
    POINT sample_at;
  };

  explicit ColourPicker(ColourRow row) : row_(row), colour_(StartColour(row)) {}
  ColourPicker(const ColourPicker&) = delete;
  ColourPicker& operator=(const ColourPicker&) = delete;

  // Makes the three controls; the picker gets `picker_id` and a tab stop.
  bool Create(const Placer& in, const Design& design, int picker_id);

  ColourRow row() const { return row_; }
  document::Colour colour() const { return colour_; }
  HWND picker() const { return picker_; }
  HWND sample() const { return sample_; }
  // The sample label's caption as it stands: what the wizard captures.
  std::wstring SampleCaption() const;

  // The picker box's colour, and the sample text that goes with it.
  void SetColour(document::Colour colour);
  // Asks the author for a colour (the system colour dialog owned by `owner`).
  // False, with nothing changed, when the author cancels.
  bool Choose(HWND owner);

  // WM_DRAWITEM of the picker box.
  void Draw(const DRAWITEMSTRUCT& item) const;

 private:
  const ColourRow row_;
  document::Colour colour_;
  HWND picker_ = nullptr;
  HWND sample_ = nullptr;
};

// What a page's colour pickers send it: a click asks the author for the
// row's colour (the dialog owned by `owner`), WM_DRAWITEM paints the picker.
// `row_of` gives the row of a control id, or nullptr. True when the message
// was a picker's, to be answered with PickerMessageResult; `chosen` is then
// the row whose colour the author changed, if any.
template <typename RowOf>
bool HandlePickerMessage(UINT msg, WPARAM wparam, LPARAM lparam, HWND owner, RowOf&& row_of,
                         ColourPicker** chosen = nullptr) {
  if (msg == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
    ColourPicker* row = row_of(LOWORD(wparam));
    if (!row) return false;
    if (row->Choose(owner) && chosen) *chosen = row;
    return true;
  }
  if (msg == WM_DRAWITEM) {
    ColourPicker* row = row_of(static_cast<int>(wparam));
    if (!row) return false;
    row->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    return true;
  }
  return false;
}
inline LRESULT PickerMessageResult(UINT msg) { return msg == WM_DRAWITEM ? TRUE : 0; }

}  // namespace creator

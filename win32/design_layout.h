// DesignLayout: a window's controls with the places the design gives them, in
// twips or in pixels at 96 dpi, so that the window can put them where they go
// at any dpi: once when it is made, and again whenever its dpi changes.
//
//   layout_.Use(dpi, font);
//   layout_.Make(window, L"STATIC", L"Ejecutar:", SS_RIGHT, 0,
//                DesignLayout::Twips(240, 713, 700, 255), 0, {DesignLayout::kEndAt, 960});
//   ...                                // every control of the window made
//   layout_.FitAll();                  // each one fitted, all in their places
//   layout_.Apply(new_dpi, new_font);  // later: places, font and fittings again
#pragma once

#include <windows.h>

#include <vector>

namespace win {

class DesignLayout {
 public:
  enum Unit { kTwips, kPixels };
  struct Place {
    Unit unit = kTwips;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };
  static constexpr Place Twips(int left, int top, int width, int height) {
    return {kTwips, left, top, width, height};
  }
  // Pixels at 96 dpi.
  static constexpr Place Pixels(int left, int top, int width, int height) {
    return {kPixels, left, top, width, height};
  }
  // `place` at `dpi`, in device pixels.
  static RECT ToPixels(const Place& place, int dpi);
  // What follows a control's placing and font at a dpi, once every control
  // is in its place. `at` is in the unit of the control's place.
  enum FitKind {
    kAsPlaced,
    kToText,       // a label as large as its text (FitToText)
    kEndAt,        // a field's label that ends 3 pixels (at 96 dpi) before `at` (FitFieldLabel)
    kEndBefore,    // a label as large as its text that ends before `field`, its left no
                   // further left than `at` (KeepBefore)
    kCheckBoxText  // a check box as wide as its text needs (FitCheckBox)
  };
  struct Fit {
    constexpr Fit(FitKind kind = kAsPlaced, int at = 0, HWND field = nullptr)
        : kind(kind), at(at), field(field) {}
    FitKind kind;
    int at;
    HWND field;
  };

  // The dpi and the font at which Make and Add place the controls they get.
  void Use(int dpi, HFONT font) {
    dpi_ = dpi;
    font_ = font;
  }
  // A child control of `parent` (the window) made at `place`, relative to its
  // client area, with the font, and kept with its place and fitting: made
  // where it goes, it needs no move.
  HWND Make(HWND parent, const wchar_t* class_name, const wchar_t* text, DWORD style,
            DWORD ex_style, const Place& place, int id, Fit fit = {});
  // A control made otherwise, moved to `place` and given the font now.
  void Add(HWND control, const Place& place, Fit fit = {});
  // Another fitting for a control already kept.
  void SetFit(HWND control, Fit fit);
  // Each control fitted in turn, all of them in their places, and, at
  // another dpi than the design's, grown as high as its text needs
  // (GrowToText): once every control is made.
  void FitAll() const;

  // Every control at its place at `dpi`, with `font`, then FitAll.
  void Apply(int dpi, HFONT font);

 private:
  struct Entry {
    HWND control;
    Place place;
    Fit fit;
  };
  static int ToPixels(Unit unit, int value, int dpi);
  static void Fitted(const Entry& entry, int dpi);
  int dpi_ = 96;
  HFONT font_ = nullptr;
  std::vector<Entry> entries_;
};

// A label as large as its text in its font, its left and top edges kept.
void FitToText(HWND label);

// A label sized to its text that would run into `field` to its right moves
// left, so that it ends a pixel before the field; its text stays whole. The
// designs' places assume a narrower font. It moves no further left than
// `min_left` (client pixels): without room for one line there, it wraps
// between `min_left` and the field.
void KeepBefore(HWND label, HWND field, int min_left);

// A label, or a check box or radio button, lower than its text needs at its
// width, in its font, grows downwards to that height. A design's heights are
// a line of its font at 96 dpi, and a font's lines grow by a little more than
// the scale.
void GrowToText(HWND control);

// A check box whose text does not fit beside its check mark at `dpi` widens.
void FitCheckBox(HWND check_box, int dpi);

// A field's label that ends just before its field, as designs place them,
// whatever the font makes of its width: it keeps its top and height, its right
// edge goes to `right` (client pixels) and it reaches left as far as its text
// needs, no further left than `min_left`. Without room for all of it, its end
// is cut off rather than wrapped onto a second line that does not show.
void FitFieldLabel(HWND label, int right, int min_left = 0);

}  // namespace win

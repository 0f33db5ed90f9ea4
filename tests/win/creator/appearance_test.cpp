// The wizard's appearance pages, the colour dialog, the preview window and
// the snapping kit, in this process on a stand-in for the wizard. Colours are
// chosen through the real colour dialog, answered from a thread of the test
// as the author would answer it.
#include <windows.h>
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "creator/win/colour_dialog.h"
#include "creator/win/item_box_page.h"
#include "creator/win/window_page.h"
#include "creator/win/wizard_host.h"
#include "driver/driver.h"
#include "win32/magnetic_windows.h"

// RECT is a global type: its comparison and printing must be global too.
inline bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }
// Lets gtest print a RECT in failure messages as its two corners.
inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
  return os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

namespace creator {
namespace {

// Builds a RECT from a position and a size, as the design tables list them. For example, Rect(8,
// 16, 465, 193) spans x 8..473 and y 16..209.
RECT Rect(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// The window's rectangle in screen coordinates, or all zeros if GetWindowRect fails.
RECT WindowRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

// Answers the next colour dialog of this process from a thread of its own,
// while this thread runs the dialog: the colour typed in and OK, or Cancel.
class ColourAnswer {
 public:
  // The thread starts at construction, before the caller opens the dialog, and waits for the
  // dialog itself.
  explicit ColourAnswer(std::optional<COLORREF> colour)
      : thread_([this, colour] { Run(colour); }) {}
  // Waits for the answer; true when a dialog came and was answered.
  bool Finish() {
    // Join comes before the read, so the thread has finished answering when answered_ is returned.
    thread_.Join();
    return answered_;
  }

 private:
  // If no colour dialog of this process appears within ui::kWait, answered_ stays false and Finish
  // reports it. Given a colour, the thread types it and presses OK. Given none, it presses Cancel.
  void Run(std::optional<COLORREF> colour) {
    HWND dialog = ui::WaitForColourDialog(GetCurrentProcessId(), ui::kWait);
    if (!dialog) return;
    if (colour) {
      answered_ = ui::TypeColour(dialog, *colour) && ui::PressColourOk(dialog, ui::kWait);
    } else {
      answered_ = ui::PressColourCancel(dialog, ui::kWait);
    }
  }

  // Written by the answering thread and read by the test thread after Join.
  std::atomic<bool> answered_{false};
  // Declared after answered_ because members are built in declaration order. This way answered_
  // exists before the thread that writes it starts.
  ui::Background thread_;
};

// A click on `button` that opens the colour dialog, answered with `colour`.
void ClickAndAnswer(HWND button, std::optional<COLORREF> colour) {
  ColourAnswer answer(colour);
  // BM_CLICK runs the button's handler on this thread, and that handler runs the modal dialog. The
  // call returns only after the answering thread has closed the dialog.
  SendMessageW(button, BM_CLICK, 0, 0);
  EXPECT_TRUE(answer.Finish()) << "no colour dialog to answer";
}

// The wizard as the pages see it: a hidden window of its own.
class FakeWizard : public WizardHost {
 public:
  // A real, hidden top-level window gives the pages a parent and the preview an owner. The preview
  // test centres on its fixed place and size.
  FakeWizard()
      : window_(CreateWindowExW(0, L"STATIC", L"Asistente", WS_OVERLAPPED | WS_CAPTION, 200, 150,
                                501, 392, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)) {}
  ~FakeWizard() override { DestroyWindow(window_); }
  HWND Window() const override { return window_; }
  // A fixed 96 dpi keeps the design sizes equal to the pixels the tests expect.
  int Dpi() const override { return 96; }
  // The pages get no save button, and turning to the autorun page does nothing.
  HWND SaveButton() const override { return nullptr; }
  void TurnToAutorunPage() override {}
  win::MagneticWindows& Magnetic() override { return magnetic_; }

 private:
  win::MagneticWindows magnetic_;
  HWND window_;
};

// Creates both pages on one fake wizard for each test. wizard_ is declared first, so it is
// destroyed after the pages.
class AppearancePages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wizard_.Window());
    ASSERT_TRUE(window_page_.Create(wizard_));
    ASSERT_TRUE(item_box_page_.Create(wizard_));
    // The wizard shows and enables the page it turns to.
    for (HWND page : {window_page_.hwnd(), item_box_page_.hwnd()}) {
      // GetNextDlgTabItem skips hidden or disabled controls, so the tab-order checks need the
      // pages shown and enabled. SW_SHOWNA shows them without taking activation.
      ShowWindow(page, SW_SHOWNA);
      EnableWindow(page, TRUE);
    }
  }

  HWND Picker(ColourRow row) const {
    // The two window rows live on the window page, and the four box rows live on the item-box
    // page.
    return row == ColourRow::kWindowBack || row == ColourRow::kWindowText
               ? window_page_.Row(row).picker()
               : item_box_page_.Row(row).picker();
  }
  HWND PreviewButton() const { return GetDlgItem(item_box_page_.hwnd(), ItemBoxPage::kPreviewId); }
  frmPrev& preview() { return item_box_page_.Preview(); }
  std::vector<HWND> PreviewWindows() const {
    // Finds this process's top-level windows by the preview's title, so a second preview would
    // show up in the count.
    return ui::FindTopWindows({L"", L"Vista Previa", GetCurrentProcessId(), true});
  }

  FakeWizard wizard_;
  WindowPage window_page_;
  ItemBoxPage item_box_page_;
};

TEST(ShowColorDialog, GivesTheChosenColourOrMinusOneWhenCancelled) {
  FakeWizard wizard;
  {
    ColourAnswer answer(RGB(10, 20, 30));
    // RGB puts red in the low byte, so RGB(10, 20, 30) is 0x1E140A. Cancel gives kNoColour
    // instead.
    EXPECT_EQ(ShowColorDialog(wizard.Window()), 0x1E140A);
    EXPECT_TRUE(answer.Finish());
  }
  {
    ColourAnswer answer(std::nullopt);
    EXPECT_EQ(ShowColorDialog(wizard.Window()), kNoColour);
    EXPECT_TRUE(answer.Finish());
  }
}

// The first dialog stores a custom colour in box 0 and returns it. The second clicks box 0 and
// must get white, so custom colours do not carry over between calls.
TEST(ShowColorDialog, EveryCallStartsWithFreshCustomColours) {
  FakeWizard wizard;
  ui::Background define([] {
    HWND dialog = ui::WaitForColourDialog(GetCurrentProcessId(), ui::kWait);
    ASSERT_TRUE(dialog);
    ui::TypeColour(dialog, RGB(1, 2, 3));
    ui::AddCustomColour(dialog);  // into the first custom box
    ui::PressColourOk(dialog, ui::kWait);
  });
  EXPECT_EQ(ShowColorDialog(wizard.Window()), 0x030201);
  define.Join();

  ui::Background pick([] {
    HWND dialog = ui::WaitForColourDialog(GetCurrentProcessId(), ui::kWait);
    ASSERT_TRUE(dialog);
    ui::ClickCustomColour(dialog, 0);
    ui::PressColourOk(dialog, ui::kWait);
  });
  const std::int32_t second = ShowColorDialog(wizard.Window());
  pick.Join();
  EXPECT_NE(second, 0x030201) << "the custom colour of the first call came back";
  EXPECT_EQ(second, 0xFFFFFF);
}

TEST_F(AppearancePages, WindowPageStartsAsDesigned) {
  const HWND page = window_page_.hwnd();
  const HWND title = GetDlgItem(page, WindowPage::kTitleId);
  const HWND back = GetDlgItem(page, WindowPage::kBackPickerId);
  const HWND text = GetDlgItem(page, WindowPage::kTextId);
  const HWND fore = GetDlgItem(page, WindowPage::kTextPickerId);
  const HWND bold = GetDlgItem(page, WindowPage::kTabsBoldId);

  // Design twips at 96 dpi, the frame at (8, 16) of the page.
  const struct {
    // The expected places are in page client coordinates, with the frame at (8, 16).
    HWND control;
    RECT place;
  } places[] = {
      {title, Rect(120, 40, 337, 20)}, {back, Rect(120, 64, 20, 20)},
      {text, Rect(120, 88, 337, 57)},  {fore, Rect(120, 152, 20, 20)},
  };
  for (const auto& p : places) {
    // RectIn gives the control's rectangle relative to the page, and the class name labels a
    // failure.
    EXPECT_EQ(ui::RectIn(p.control, page), p.place) << ui::ClassName(p.control);
  }
  // The check box at its place, at least as wide as designed and wider when
  // its text needs it.
  const RECT bold_place = ui::RectIn(bold, page);
  EXPECT_EQ(bold_place.left, 16);
  EXPECT_EQ(bold_place.top, 184);
  EXPECT_EQ(bold_place.bottom, 184 + 17);
  EXPECT_GE(bold_place.right, 16 + 129);
  // The sample sits 4 pixels right of the 20-pixel picker: 120 + 20 + 4 = 144.
  EXPECT_EQ(ui::RectIn(window_page_.Row(ColourRow::kWindowBack).sample(), page).left, 144);

  auto frame = ui::FindControl(page, L"Button", L" Apariencia de Ventana ");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->rect, Rect(8, 16, 465, 193));
  for (const wchar_t* label :
       {L"Titulo:", L"Color de fondo:", L"Texto de la Ventana:", L"Color de Texto:"}) {
    EXPECT_TRUE(ui::FindControl(page, L"Static", label)) << label;
  }

  // Both text fields start empty, the bold check box starts checked, and the samples show the
  // default colours as hex text.
  EXPECT_EQ(window_page_.Title(), L"");
  EXPECT_EQ(window_page_.WindowText(), L"");
  EXPECT_EQ(ui::WindowText(bold), L"Categotias en Negrita");
  EXPECT_EQ(SendMessageW(bold, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(window_page_.Row(ColourRow::kWindowBack).SampleCaption(), L"8000000F");
  EXPECT_EQ(window_page_.Row(ColourRow::kWindowText).SampleCaption(), L"000000");

  // The title takes at most 100 characters from the keyboard.
  for (int i = 0; i < 105; ++i) SendMessageW(title, WM_CHAR, L'x', 1);
  EXPECT_EQ(window_page_.Title(), std::wstring(100, L'x'));

  // Only the window background's picker has the tool tip.
  const HWND tip = window_page_.ToolTip();
  ASSERT_TRUE(tip);
  EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  wchar_t tip_text[80] = {};
  TTTOOLINFOW tool = {};
  // The tool is looked up by the page and the picker's handle in uId. The text comes back into an
  // 80-character buffer.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = page;
  tool.uId = reinterpret_cast<UINT_PTR>(back);
  tool.lpszText = tip_text;
  SendMessageW(tip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
  EXPECT_STREQ(tip_text, L"Seleccione un Color");

  // Tab walks the fields top to bottom and round again.
  const HWND order[] = {title, back, text, fore, bold, title};
  for (int i = 0; i + 1 < 6; ++i) {
    EXPECT_EQ(GetNextDlgTabItem(page, order[i], FALSE), order[i + 1]) << "after " << i;
  }
}

TEST_F(AppearancePages, ItemBoxPageStartsAsDesigned) {
  const HWND page = item_box_page_.hwnd();
  const struct {
    ColourRow row;
    RECT picker;
    const wchar_t* sample;
  } rows[] = {
      {ColourRow::kBoxUpper, Rect(136, 94, 20, 20), L"E0E0E0"},
      {ColourRow::kBoxBack, Rect(136, 134, 20, 20), L"FFFFFF"},
      {ColourRow::kBoxBorder, Rect(352, 94, 20, 20), L"E0E0E0"},
      {ColourRow::kBoxText, Rect(352, 134, 20, 20), L"808080"},
  };
  for (const auto& r : rows) {
    // The row number labels a failure, since all four rows share one loop.
    EXPECT_EQ(ui::RectIn(Picker(r.row), page), r.picker) << static_cast<int>(r.row);
    EXPECT_EQ(item_box_page_.Row(r.row).SampleCaption(), r.sample) << static_cast<int>(r.row);
  }
  EXPECT_EQ(ui::RectIn(PreviewButton(), page), Rect(368, 168, 81, 23));
  EXPECT_EQ(ui::WindowText(PreviewButton()), L"Previsualizar");
  auto frame = ui::FindControl(page, L"Button", L" Apariencia de Cuadro de Item ");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->rect, Rect(8, 64, 457, 137));
  auto intro = ui::FindControl(
      page, L"Static", L"Especifique la Configuración de apariencia de el cuadro de cada Item");
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->rect, Rect(8, 8, 449, 41));
  for (const wchar_t* label :
       {L"Color Superior:", L"Color de fondo:", L"Color de Bordes:", L"Color de Texto:"}) {
    EXPECT_TRUE(ui::FindControl(page, L"Static", label)) << label;
  }

  // The preview button closes the tab order here. The wrap back to the first picker is not
  // checked.
  const HWND order[] = {Picker(ColourRow::kBoxUpper), Picker(ColourRow::kBoxBack),
                        Picker(ColourRow::kBoxBorder), Picker(ColourRow::kBoxText),
                        PreviewButton()};
  for (int i = 0; i + 1 < 5; ++i) {
    EXPECT_EQ(GetNextDlgTabItem(page, order[i], FALSE), order[i + 1]) << "after " << i;
  }
}

TEST_F(AppearancePages, CaptureTakesTheFieldsAsTheyStand) {
  // Capture fills a tDocConfig from both pages. Before any change, each field holds the default
  // that its page shows.
  tDocConfig untouched;
  window_page_.Capture(untouched);
  item_box_page_.Capture(untouched);
  EXPECT_EQ(untouched.WindowName, L"");
  EXPECT_EQ(untouched.WindowBackColor, L"8000000F");
  EXPECT_EQ(untouched.TextForeColor, L"000000");
  EXPECT_EQ(untouched.WindowText, L"");
  EXPECT_EQ(untouched.TabStripBold, L"True");
  EXPECT_EQ(untouched.UpperColor, L"E0E0E0");
  EXPECT_EQ(untouched.BottomColor, L"FFFFFF");
  EXPECT_EQ(untouched.BoxTextColor, L"808080");
  EXPECT_EQ(untouched.BorderColor, L"E0E0E0");

  // Set directly, which bypasses the keyboard limit, and a CR LF pair is kept as typed.
  SetWindowTextW(GetDlgItem(window_page_.hwnd(), WindowPage::kTitleId), L"Mi CD");
  SetWindowTextW(GetDlgItem(window_page_.hwnd(), WindowPage::kTextId), L"Línea 1\r\nLínea 2");
  // BM_CLICK toggles the check box, so TabStripBold becomes False.
  SendMessageW(GetDlgItem(window_page_.hwnd(), WindowPage::kTabsBoldId), BM_CLICK, 0, 0);
  ClickAndAnswer(Picker(ColourRow::kWindowBack), RGB(0, 0, 0));
  ClickAndAnswer(Picker(ColourRow::kWindowText), RGB(10, 0, 0));
  ClickAndAnswer(Picker(ColourRow::kBoxUpper), RGB(255, 0, 0));
  ClickAndAnswer(Picker(ColourRow::kBoxBack), RGB(0, 0, 255));
  ClickAndAnswer(Picker(ColourRow::kBoxBorder), RGB(0, 0, 0));
  ClickAndAnswer(Picker(ColourRow::kBoxText), RGB(0x12, 0x34, 0x56));

  tDocConfig changed;
  window_page_.Capture(changed);
  item_box_page_.Capture(changed);
  EXPECT_EQ(changed.WindowName, L"Mi CD");
  // The value is the COLORREF in hex, so blue RGB(0, 0, 255) is written FF0000. The window
  // background and the box upper colour drop leading zeros, so black is 0 and pure red is FF. The
  // other rows pad to six digits, so black is 000000.
  EXPECT_EQ(changed.WindowBackColor, L"0");
  EXPECT_EQ(changed.TextForeColor, L"00000A");
  EXPECT_EQ(changed.WindowText, L"Línea 1\r\nLínea 2");
  EXPECT_EQ(changed.TabStripBold, L"False");
  EXPECT_EQ(changed.UpperColor, L"FF");
  EXPECT_EQ(changed.BottomColor, L"FF0000");
  EXPECT_EQ(changed.BoxTextColor, L"563412");
  EXPECT_EQ(changed.BorderColor, L"000000");
  // colour() keeps the COLORREF itself, not its text.
  EXPECT_EQ(window_page_.Row(ColourRow::kWindowBack).colour(), 0u);
  EXPECT_EQ(item_box_page_.Row(ColourRow::kBoxText).colour(), 0x563412u);
}

TEST_F(AppearancePages, PreviewOpensOnceOwnedByAndCentredOnTheWizard) {
  EXPECT_FALSE(preview().IsOpen());
  SendMessageW(PreviewButton(), BM_CLICK, 0, 0);
  ASSERT_TRUE(preview().IsOpen());
  const auto windows = PreviewWindows();
  ASSERT_EQ(windows.size(), 1u);
  const HWND window = windows.front();
  EXPECT_EQ(window, preview().hwnd());

  // The preview is owned by the wizard and is a tool window with no minimise, maximise or sizing
  // border.
  EXPECT_EQ(GetWindow(window, GW_OWNER), wizard_.Window());
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  // The box at (8, 8), sized 321 x 129, leaves 8 pixels on the top and left of the client area and
  // 10 on the bottom and right: 8 + 321 + 10 = 339 and 8 + 129 + 10 = 147.
  EXPECT_EQ(ui::ClientRect(window), Rect(0, 0, 339, 147));
  const RECT outer = WindowRect(window), around = WindowRect(wizard_.Window());
  // Centring is checked through the sums of opposite edges, each of which is twice the centre. A
  // difference of 1 allows for odd sizes.
  EXPECT_NEAR(outer.left + outer.right, around.left + around.right, 1);
  EXPECT_NEAR(outer.top + outer.bottom, around.top + around.bottom, 1);

  itembox::XPContainer* box = preview().Box();
  ASSERT_TRUE(box);
  EXPECT_EQ(ui::RectIn(box->hwnd(), window), Rect(8, 8, 321, 129));
  EXPECT_EQ(box->Properties().Caption, L"Vista Previa");
  EXPECT_EQ(box->Properties().Info, L"Texto de muestra, del cuadro Descripción de los Items");
  EXPECT_EQ(ui::WindowText(box->GoButton()), L" Instalar ");
  EXPECT_EQ(ui::WindowText(box->SecButton()), L" KeyGen ");
  EXPECT_EQ(box->Properties().HeaderLightColor, 0xE0E0E0u);
  EXPECT_EQ(box->Properties().HeaderDarkColor, 0xFFFFFFu);
  EXPECT_EQ(box->Properties().BorderColor, 0xE0E0E0u);
  EXPECT_EQ(box->Properties().TextColor, 0x808080u);

  // The pane lies beneath the box and overhangs the client area by 100 pixels.
  const HWND pane = preview().Pane();
  ASSERT_TRUE(pane);
  EXPECT_EQ(ui::ClassName(pane), L"SysTabControl32");
  EXPECT_EQ(ui::WindowText(pane), L"Preview");
  // The pane covers x -100..439 and y -100..247, which is 100 pixels beyond the 339 x 147 client
  // area on every side.
  EXPECT_EQ(ui::RectIn(pane, window), Rect(-100, -100, 539, 347));
  // The box is first among the children and the pane last, so the box draws above the pane.
  EXPECT_EQ(GetWindow(window, GW_CHILD), box->hwnd());
  EXPECT_EQ(GetWindow(pane, GW_HWNDNEXT), nullptr);

  // A second click brings the same window forward, colours as they were.
  box->SetHeaderLightColor(0x123456);
  SendMessageW(PreviewButton(), BM_CLICK, 0, 0);
  EXPECT_EQ(PreviewWindows(), windows);
  EXPECT_EQ(preview().Box(), box);
  EXPECT_EQ(box->Properties().HeaderLightColor, 0x123456u);

  // Closing destroys the window and its children, and the page forgets its box.
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(IsWindow(pane));
  EXPECT_FALSE(preview().IsOpen());
  EXPECT_EQ(preview().Box(), nullptr);
}

TEST_F(AppearancePages, OpenPreviewFollowsTheItemBoxColoursOnly) {
  SendMessageW(PreviewButton(), BM_CLICK, 0, 0);
  ASSERT_TRUE(preview().IsOpen());
  itembox::XPContainer* box = preview().Box();
  ASSERT_TRUE(box);
  const struct {
    ColourRow row;
    COLORREF colour;
    // Pairs each box row with the property it drives: upper with the light header, background with
    // the dark header, then border and text.
    document::Colour itembox::ItemBoxProperties::*property;
  } rows[] = {
      {ColourRow::kBoxUpper, RGB(1, 2, 3), &itembox::ItemBoxProperties::HeaderLightColor},
      {ColourRow::kBoxBack, RGB(4, 5, 6), &itembox::ItemBoxProperties::HeaderDarkColor},
      {ColourRow::kBoxBorder, RGB(7, 8, 9), &itembox::ItemBoxProperties::BorderColor},
      {ColourRow::kBoxText, RGB(0, 0, 255), &itembox::ItemBoxProperties::TextColor},
  };
  for (const auto& r : rows) {
    ClickAndAnswer(Picker(r.row), r.colour);
    EXPECT_EQ(box->Properties().*r.property, r.colour) << static_cast<int>(r.row);
  }

  // Cancelling and page 0's colours leave the preview as it is.
  const itembox::ItemBoxProperties before = box->Properties();
  // Cancel leaves the row at its last colour, the blue chosen above, shown as FF0000.
  ClickAndAnswer(Picker(ColourRow::kBoxText), std::nullopt);
  EXPECT_EQ(item_box_page_.Row(ColourRow::kBoxText).colour(), 0xFF0000u);
  EXPECT_EQ(item_box_page_.Row(ColourRow::kBoxText).SampleCaption(), L"FF0000");
  // The window page's rows never reach the preview.
  ClickAndAnswer(Picker(ColourRow::kWindowBack), RGB(200, 0, 0));
  ClickAndAnswer(Picker(ColourRow::kWindowText), RGB(0, 200, 0));
  // The sample drops leading zeros: RGB(0, 200, 0) is 0x00C800, shown as C800.
  EXPECT_EQ(window_page_.Row(ColourRow::kWindowText).SampleCaption(), L"C800");
  const itembox::ItemBoxProperties& after = box->Properties();
  EXPECT_EQ(after.HeaderLightColor, before.HeaderLightColor);
  EXPECT_EQ(after.HeaderDarkColor, before.HeaderDarkColor);
  EXPECT_EQ(after.BorderColor, before.BorderColor);
  EXPECT_EQ(after.TextColor, before.TextColor);
  EXPECT_EQ(preview().Box(), box);
}

TEST_F(AppearancePages, ReopenedPreviewShowsWhatChangedWhileItWasClosed) {
  SendMessageW(PreviewButton(), BM_CLICK, 0, 0);
  ASSERT_TRUE(preview().IsOpen());
  SendMessageW(preview().hwnd(), WM_CLOSE, 0, 0);
  ASSERT_FALSE(preview().IsOpen());

  // The colour is changed while no preview exists, so reopening must build the box from the page's
  // current colours.
  ClickAndAnswer(Picker(ColourRow::kBoxUpper), RGB(0x11, 0x22, 0x33));
  SendMessageW(PreviewButton(), BM_CLICK, 0, 0);
  ASSERT_TRUE(preview().IsOpen());
  ASSERT_TRUE(preview().Box());
  // 0x332211 is RGB(0x11, 0x22, 0x33) as a COLORREF.
  EXPECT_EQ(preview().Box()->Properties().HeaderLightColor, 0x332211u);
  EXPECT_EQ(PreviewWindows().size(), 1u);
}

TEST_F(AppearancePages, PreviewSnapsToTheWizardWhileOpen) {
  SendMessageW(PreviewButton(), BM_CLICK, 0, 0);
  ASSERT_TRUE(preview().IsOpen());
  const HWND window = preview().hwnd();
  const RECT wizard = WindowRect(wizard_.Window());
  RECT drag = WindowRect(window);
  // Puts the preview's left edge 6 pixels right of the wizard's right edge, within snapping
  // distance. WM_MOVING then pulls it onto that edge.
  OffsetRect(&drag, wizard.right + 6 - drag.left, 0);
  SendMessageW(window, WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&drag));
  EXPECT_EQ(drag.left, wizard.right);
}

// Two shown windows: a parent and a window registered to snap to it.
class MagneticWindowsTest : public ::testing::Test {
 protected:
  // The parent covers x 300..700 and y 200..500. The window is 150 x 100, small enough to sit on
  // any side of it.
  void SetUp() override {
    parent_ = MakeWindow(300, 200, 400, 300);
    window_ = MakeWindow(50, 50, 150, 100);
    ASSERT_TRUE(parent_ && window_);
    ShowWindow(parent_, SW_SHOWNA);
    ShowWindow(window_, SW_SHOWNA);
  }
  void TearDown() override {
    DestroyWindow(window_);
    DestroyWindow(parent_);
  }
  static HWND MakeWindow(int x, int y, int width, int height) {
    // Captioned tool popups have a frame but no taskbar entry, and STATIC needs no class of its
    // own.
    return CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_CAPTION, x, y, width,
                           height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  // Where a drag of the window to `left`, `top` (screen) puts it.
  POINT Drag(int left, int top) {
    // WM_MOVING lets the handler move the proposed rectangle in place. Snapping may shift it but
    // must never resize it.
    RECT r = {left, top, left + 150, top + 100};
    SendMessageW(window_, WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.right - r.left, 150);
    EXPECT_EQ(r.bottom - r.top, 100);
    return {r.left, r.top};
  }

  win::MagneticWindows magnetic_;
  HWND parent_ = nullptr;
  HWND window_ = nullptr;
};

TEST_F(MagneticWindowsTest, ADraggedWindowNearAnEdgeOfItsParentLandsOnIt) {
  magnetic_.AddWindow(window_, parent_);
  // The parent covers x 300..700, y 200..500; the window is 150 x 100.
  const struct {
    // Snapping works on the window's nearest edge. Outside left, the right edge 141 + 150 = 291 is
    // 9 short of 300, so the window lands at 150. Inside right, 558 + 150 = 708 is pulled back to
    // 550. Outside above, the bottom edge 192 lands on 200. Gaps up to 9 pixels snap in these
    // cases, and 11 does not. Left edges 3 apart do not snap while the window lies wholly above
    // the parent.
    const char* what;
    POINT to;
    POINT lands;
  } drags[] = {
      {"outside, right", {706, 250}, {700, 250}},
      {"outside, left", {141, 250}, {150, 250}},
      {"inside, left", {307, 250}, {300, 250}},
      {"inside, right", {558, 250}, {550, 250}},
      {"outside, below", {400, 504}, {400, 500}},
      {"outside, above", {400, 92}, {400, 100}},
      {"corner", {705, 196}, {700, 200}},
      {"just too far", {711, 250}, {711, 250}},
      {"far above, left edges close", {303, 20}, {303, 20}},
  };
  for (const auto& d : drags) {
    const POINT at = Drag(d.to.x, d.to.y);
    EXPECT_EQ(at.x, d.lands.x) << d.what;
    EXPECT_EQ(at.y, d.lands.y) << d.what;
  }

  magnetic_.RemoveWindow(window_);
  // Once removed, the window moves freely, even 6 pixels from an edge.
  const POINT free = Drag(706, 250);
  EXPECT_EQ(free.x, 706);
}

TEST_F(MagneticWindowsTest, AWindowWithoutParentSnapsToItsScreenAndAGoneWindowIsForgotten) {
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  magnetic_.AddWindow(window_, nullptr);
  // With no parent, the window snaps to the work area: 6 pixels from its left edge lands on that
  // edge.
  const POINT at = Drag(work.left + 6, work.top + 300);
  EXPECT_EQ(at.x, work.left);
  EXPECT_EQ(at.y, work.top + 300);

  // Destroyed while registered: the kit lets go of it by itself.
  DestroyWindow(window_);
  // window_ is replaced so that TearDown destroys a live window. The new window, registered to the
  // parent, must snap as usual.
  window_ = MakeWindow(50, 50, 150, 100);
  magnetic_.AddWindow(window_, parent_);
  EXPECT_EQ(Drag(706, 250).x, 700);
}

}  // namespace
}  // namespace creator

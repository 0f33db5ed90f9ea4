// The item box as Windows sees it: where its parts are, which are shown, what
// colours reach the screen, and how it is made and copied.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "itembox/win/xp_container.h"
#include "itembox/win/xpc.h"
#include "support.h"

namespace itembox {
// Lets gtest print a Rect as "(left, top) width x height" when a comparison fails. It is declared
// in namespace itembox so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.left << ", " << r.top << ") " << r.width << " x " << r.height;
}
}  // namespace itembox

namespace {

using itembox::Rect;
using itembox::XPC;
using itembox::XPContainer;
using itembox_test::PixelAt;
using itembox_test::PlaceOf;
using itembox_test::Pump;

// Where each single test box goes: at (10, 10) in the host, at the template's size.
constexpr RECT kTemplatePlace = {10, 10, 10 + itembox::kTemplateBoxWidth,
                                 10 + itembox::kTemplateBoxHeight};

// IsWindowVisible is true only when the window and all its ancestors have WS_VISIBLE, so a part of
// a hidden box reads as not shown.
bool Shown(HWND part) { return IsWindowVisible(part) != FALSE; }

class ItemBoxTest : public ::testing::Test {
 protected:
  // A hidden copy of the launcher's template at kTemplatePlace. On failure it records the error
  // and returns null, and callers stop on that with ASSERT_TRUE.
  std::unique_ptr<XPC> TemplateCopy() {
    auto box = XPC::CreateFrom(itembox::LauncherTemplateState(), host_, kTemplatePlace, 96);
    EXPECT_NE(box, nullptr);
    return box;
  }
  // One host window for all the tests. CreationThatFailsLeavesNothingBehind expects it to have no
  // children, so every box a test makes must be gone when the test ends.
  HWND host_ = itembox_test::SharedHost();
};

TEST_F(ItemBoxTest, ShowingLaysThePartsOut) {
  auto box = TemplateCopy();
  ASSERT_TRUE(box);
  box->SetCaption(L"Juego");         // the template itself has no title
  EXPECT_FALSE(Shown(box->hwnd()));  // made hidden, shown by its builder
  box->Show();
  Pump();
  ASSERT_TRUE(Shown(box->hwnd()));
  // Rects here are left, top, width and height. The mask spans x 294 to 311, the right end of the
  // description (60 to 311), where the description's scroll bar sits.
  EXPECT_EQ(PlaceOf(box->Description()), (Rect{60, 32, 251, 59}));
  EXPECT_EQ(PlaceOf(box->Mask()), (Rect{294, 30, 17, 63}));
  // The buttons are 10 pixels apart and end 10 pixels inside the 321-pixel box: go ends at 157 +
  // 70 = 227, secondary at 237 + 74 = 311.
  EXPECT_EQ(PlaceOf(box->GoButton()), (Rect{157, 98, 70, 21}));
  EXPECT_EQ(PlaceOf(box->SecButton()), (Rect{237, 98, 74, 21}));
  EXPECT_TRUE(Shown(box->Mask()));
  EXPECT_TRUE(Shown(box->SecButton()));
  EXPECT_TRUE(IsWindowEnabled(box->SecButton()));
  EXPECT_EQ(itembox_test::WindowText(box->GoButton()), L" Instalar ");
  EXPECT_EQ(itembox_test::WindowText(box->SecButton()), L" KeyGen ");

  EXPECT_TRUE(box->HeaderShown());
  // One pixel of outline is left on each side: 321 - 2 = 319 wide.
  EXPECT_EQ(box->HeaderRect(), (Rect{1, 1, 319, 23}));
  const Rect title = box->TitleRect();
  EXPECT_EQ(title.left, 11);
  EXPECT_GT(title.width, 0);
  EXPECT_EQ(title.top, 1 + (23 - title.height) / 2);  // centred in the header
  EXPECT_EQ(box->ImageRect(), (Rect{7, 31, 48, 48}));
}

TEST_F(ItemBoxTest, PropertyChangesMoveHideAndRelabelTheButtons) {
  auto box = TemplateCopy();
  ASSERT_TRUE(box);
  box->Show();
  // The steps run in order on one box, each starting where the last left it. With the secondary
  // button hidden, the go button is right-aligned at 311: 311 - 70 = 241, and its 112-pixel
  // caption starts at 311 - 112 = 199. Of the values used, only 0 brings the secondary button
  // back, and the go button returns to 157.
  const struct {
    const char* what;
    std::int32_t btn_sec_ena;
    const wchar_t* go_caption;
    Rect go;
    bool sec_shown;
  } steps[] = {
      {"secondary off", 1, L" Instalar ", {241, 98, 70, 21}, false},
      {"empty caption keeps the width", 1, L"", {241, 98, 70, 21}, false},
      {"long caption", 1, L" Ejecutar ahora ", {199, 98, 112, 21}, false},
      {"secondary on with -1 first", -1, L" Ejecutar ahora ", {199, 98, 112, 21}, false},
      {"secondary back", 0, L" Instalar ", {157, 98, 70, 21}, true},
  };
  for (const auto& step : steps) {
    box->SetBtnSecEna(step.btn_sec_ena);
    box->SetBtnGoCaption(step.go_caption);
    Pump();
    EXPECT_EQ(PlaceOf(box->GoButton()), step.go) << step.what;
    EXPECT_EQ(itembox_test::WindowText(box->GoButton()), step.go_caption) << step.what;
    EXPECT_EQ(Shown(box->SecButton()), step.sec_shown) << step.what;
    // The secondary button is enabled exactly when it is shown.
    EXPECT_EQ(IsWindowEnabled(box->SecButton()) != FALSE, step.sec_shown) << step.what;
  }

  box->SetBtnSecCaption(L" N\u00famero de serie ");
  // A 146-pixel caption keeps the right edge at 311: 311 - 146 = 165.
  EXPECT_EQ(PlaceOf(box->SecButton()), (Rect{165, 98, 146, 21}));
  EXPECT_EQ(itembox_test::WindowText(box->SecButton()), L" N\u00famero de serie ");

  const int title_width = box->TitleRect().width;
  box->SetCaption(L"Un t\u00edtulo bastante m\u00e1s largo");
  EXPECT_GT(box->TitleRect().width, title_width);
}

TEST_F(ItemBoxTest, ABatchAppliesItsChangesOnceAtItsEnd) {
  auto box = TemplateCopy();
  ASSERT_TRUE(box);
  box->Show();
  {
    // Inside the batch the setters take their values, but the windows keep their old state until
    // the batch is destroyed.
    itembox::ItemBox::Batch batch(*box);
    box->SetBtnSecEna(1);
    box->SetBtnGoCaption(L" Ir ");
    box->SetInfo(L"1\r\n2\r\n3\r\n4\r\n5\r\n6");
    EXPECT_TRUE(Shown(box->SecButton()));
    EXPECT_EQ(itembox_test::WindowText(box->Description()), L"");
  }
  EXPECT_FALSE(Shown(box->SecButton()));
  // " Ir " needs 28 pixels, so with the secondary button hidden the go button starts at 311 - 28 =
  // 283. The six lines hide the mask.
  EXPECT_EQ(PlaceOf(box->GoButton()), (Rect{283, 98, 28, 21}));
  EXPECT_EQ(itembox_test::WindowText(box->GoButton()), L" Ir ");
  EXPECT_FALSE(Shown(box->Mask()));
}

TEST_F(ItemBoxTest, ResizingPlacesThePartsAgain) {
  auto box = TemplateCopy();
  ASSERT_TRUE(box);
  box->Show();
  // The box grows by 79 across and 31 down. The description becomes 251 + 79 = 330 by 59 + 31 =
  // 90, the mask moves to 294 + 79 = 373, and the secondary button moves to (237 + 79, 98 + 31).
  box->Move({0, 0, 400, 160});
  Pump();
  EXPECT_EQ(PlaceOf(box->Description()), (Rect{60, 32, 330, 90}));
  EXPECT_EQ(PlaceOf(box->Mask()), (Rect{373, 30, 17, 94}));
  EXPECT_EQ(PlaceOf(box->SecButton()), (Rect{316, 129, 74, 21}));
  EXPECT_EQ(box->HeaderRect(), (Rect{1, 1, 398, 23}));

  // Too small for the description: that layout run is abandoned.
  box->Move({0, 0, 60, 160});
  Pump();
  // Still the 400 x 160 layout: the parts keep their last places.
  EXPECT_EQ(PlaceOf(box->Description()), (Rect{60, 32, 330, 90}));
}

TEST_F(ItemBoxTest, TheMaskFollowsTheDescriptionsOwnLineCount) {
  auto box = TemplateCopy();
  ASSERT_TRUE(box);
  box->Show();
  // Up to five lines the mask covers the scroll bar; six or more hide it. The count is the
  // description's own after word wrap, so the long single paragraph also hides it, while an empty
  // text keeps it.
  const struct {
    const wchar_t* text;
    bool mask_shown;
  } cases[] = {
      {L"uno\r\ndos\r\ntres\r\ncuatro\r\ncinco", true},
      {L"uno\r\ndos\r\ntres\r\ncuatro\r\ncinco\r\nseis", false},
      {L"", true},
      // One paragraph that word wrapping lays out over more than five lines.
      {L"Una sola l\u00ednea de texto tan larga que el cuadro de descripci\u00f3n la parte en "
       L"muchas l\u00edneas al ajustarla a su anchura, bastantes m\u00e1s de las cinco que caben "
       L"sin barra de desplazamiento visible en el cuadro.",
       false},
  };
  for (const auto& c : cases) {
    box->SetInfo(c.text);
    Pump();
    EXPECT_EQ(itembox_test::WindowText(box->Description()), c.text);
    EXPECT_EQ(Shown(box->Mask()), c.mask_shown) << testing::PrintToString(std::wstring(c.text));
  }
}

// The colour at (x, y) of `window`'s whole area, frame included.
COLORREF FramePixelAt(HWND window, int x, int y) {
  // GetWindowDC also covers the non-client area, where an EDIT draws its scroll bar.
  HDC dc = GetWindowDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return colour;
}

TEST_F(ItemBoxTest, TheScrollBarAppearsWhenTheMaskGoes) {
  const wchar_t kSeven[] = L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7";
  auto box = TemplateCopy();
  ASSERT_TRUE(box);
  box->Show();
  box->SetInfo(L"uno");
  Pump();
  ASSERT_TRUE(Shown(box->Mask()));
  box->SetInfo(kSeven);
  Pump();
  ASSERT_FALSE(Shown(box->Mask()));
  // A plain text box of the same size and text, beside it, draws the bar to
  // compare with.
  const Rect place = PlaceOf(box->Description());
  HWND plain = CreateWindowExW(0, L"EDIT", kSeven,
                               WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 10,
                               150, place.width, place.height, host_, nullptr, nullptr, nullptr);
  ASSERT_TRUE(plain);
  // Gives the plain box the description's font, so both wrap the seven lines alike.
  SendMessageW(plain, WM_SETFONT, SendMessageW(box->Description(), WM_GETFONT, 0, 0), TRUE);
  Pump();
  // Samples the scroll-bar column, 8 pixels in from the right edge, near the top, at the middle
  // and near the bottom.
  for (int y : {3, place.height / 2, place.height - 3}) {
    const int x = place.width - 8;
    EXPECT_EQ(FramePixelAt(box->Description(), x, y), FramePixelAt(plain, x, y)) << "y " << y;
  }
  EXPECT_NE(FramePixelAt(plain, place.width - 8, 3), RGB(0, 0, 0));  // not the mask's colour
  DestroyWindow(plain);
}

TEST_F(ItemBoxTest, TheCreatorsMaskCountsCharacters) {
  // This box goes by the text's length instead of its lines: eight short lines stay covered, 147
  // characters are still covered, and 148 are not. No Pump is needed to see it.
  auto box = XPContainer::Create(host_, kTemplatePlace, 96);
  ASSERT_TRUE(box);
  box->Show();
  // Many lines, few characters: still covered.
  box->SetInfo(L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
  EXPECT_TRUE(Shown(box->Mask()));
  box->SetInfo(std::wstring(147, L'x'));
  EXPECT_TRUE(Shown(box->Mask()));
  box->SetInfo(std::wstring(148, L'x'));
  EXPECT_FALSE(Shown(box->Mask()));
}

TEST_F(ItemBoxTest, ThemesAndStylesReachTheScreen) {
  auto box = TemplateCopy();
  ASSERT_TRUE(box);
  box->Show();
  box->SetInfo(L"texto");
  Pump();
  HWND h = box->hwnd();
  // Theme 1: grey to black header, black body, silver outline and text.
  EXPECT_EQ(PixelAt(h, 200, 1), RGB(0x80, 0x80, 0x80));
  EXPECT_EQ(PixelAt(h, 200, 23), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(h, 30, 110), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(h, 0, 60), RGB(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(PixelAt(h, 320, 60), RGB(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(PixelAt(box->Description(), 200, 50), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(box->Mask(), 8, 30), RGB(0, 0, 0));

  // Theme 2 is kept as the property but changes no colour: the header stays theme 1's grey.
  box->SetTheme(2);  // no such preset in the launcher
  Pump();
  EXPECT_EQ(PixelAt(h, 200, 1), RGB(0x80, 0x80, 0x80));
  EXPECT_EQ(box->Properties().Theme, 2);

  box->SetTheme(0);
  Pump();
  EXPECT_EQ(PixelAt(h, 200, 1), RGB(0xD3, 0xE0, 0xF7));
  EXPECT_EQ(PixelAt(h, 200, 23), RGB(0xA7, 0xC5, 0xED));
  EXPECT_EQ(PixelAt(h, 30, 110), RGB(0xA7, 0xC5, 0xED));

  // Another style keeps the body colours it had; the header still follows.
  box->SetStyle(1);
  // Colours are given as 0x00BBGGRR, so 0x0000FF is red: the header's dark end turns RGB(255, 0,
  // 0), while the body keeps theme 0's blue.
  box->SetHeaderDarkColor(0x0000FF);
  Pump();
  EXPECT_EQ(PixelAt(h, 200, 23), RGB(0xFF, 0, 0));
  EXPECT_EQ(PixelAt(h, 30, 110), RGB(0xA7, 0xC5, 0xED));

  // A colour that names no system colour leaves the header as it was.
  box->SetHeaderLightColor(0x80000040);
  Pump();
  EXPECT_EQ(PixelAt(h, 200, 23), RGB(0xFF, 0, 0));
  EXPECT_EQ(PixelAt(h, 200, 1), RGB(0xD3, 0xE0, 0xF7));
  // System colours are the running system's.
  box->SetHeaderLightColor(document::kButtonFace);
  Pump();
  EXPECT_EQ(PixelAt(h, 200, 1), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ItemBoxTest, BoxesOfTheSameSizeKeepTheirOwnHeaderColours) {
  std::vector<std::unique_ptr<XPC>> boxes;
  // Six boxes of the launcher's size, in two columns 340 pixels apart and rows 135 apart, each
  // with its own light header colour; box 5 gets RGB(200, 0, 55).
  for (int i = 0; i < 6; ++i) {
    const LONG left = 10 + (i % 2) * 340, top = 10 + (i / 2) * 135;
    boxes.push_back(XPC::CreateFrom(itembox::LauncherTemplateState(), host_,
                                    {left, top, left + 321, top + 129}, 96));
    ASSERT_TRUE(boxes.back());
    boxes.back()->Show();
    boxes.back()->SetHeaderLightColor(static_cast<document::Colour>(RGB(40 * i, 0, 255 - 40 * i)));
  }
  Pump();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(PixelAt(boxes[static_cast<std::size_t>(i)]->hwnd(), 200, 1),
              RGB(40 * i, 0, 255 - 40 * i))
        << "box " << i;
  }
  // And again, each painted on its own after the others.
  for (int i = 5; i >= 0; --i) {
    // Repainted one by one in reverse order. Any box that took another box's colours when painted
    // after it would fail the check below.
    RedrawWindow(boxes[static_cast<std::size_t>(i)]->hwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW);
  }
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(PixelAt(boxes[static_cast<std::size_t>(i)]->hwnd(), 200, 1),
              RGB(40 * i, 0, 255 - 40 * i))
        << "box " << i;
  }
}

TEST_F(ItemBoxTest, TheCreatorsStyledBodyIsAGradientWithoutHeader) {
  auto box = XPContainer::Create(host_, kTemplatePlace, 96);
  ASSERT_TRUE(box);
  box->Show();
  box->SetStyle(1);
  box->SetBackLightColor(0xFFFFFF);
  box->SetBackDarkColor(0x000000);
  Pump();
  HWND h = box->hwnd();
  EXPECT_FALSE(box->HeaderShown());
  // Line y is 255 - y * 255 / 128; line 64's 127.5 rounds to the even 128.
  EXPECT_EQ(PixelAt(h, 200, 5), RGB(245, 245, 245));
  EXPECT_EQ(PixelAt(h, 57, 64), RGB(128, 128, 128));
  EXPECT_EQ(PixelAt(h, 30, 100), RGB(56, 56, 56));
  EXPECT_EQ(PixelAt(h, 0, 64), RGB(0xAD, 0xC1, 0xDC));  // outline drawn as lines
  EXPECT_EQ(PixelAt(h, 320, 128), RGB(0xAD, 0xC1, 0xDC));

  box->SetStyle(0);
  Pump();
  // Back at style 0, the header returns and the body takes the theme's colour again.
  EXPECT_TRUE(box->HeaderShown());
  EXPECT_EQ(PixelAt(h, 30, 100), RGB(0xA7, 0xC5, 0xED));
}

TEST_F(ItemBoxTest, ACopyStartsFromTheTemplate) {
  auto templ = XPC::CreateFrom(itembox::LauncherTemplateState(), host_, kTemplatePlace, 96);
  ASSERT_TRUE(templ);
  templ->SetHeaderLightColor(0x00E0E0E0);
  templ->SetTextColor(0x00808080);
  templ->SetInfo(L"la plantilla");
  templ->SetBtnSecCaption(L" Serial ");

  // The copy is built from the template's stored state, at a second place below it.
  auto copy = XPC::CreateFrom(templ->State(), host_, {10, 150, 331, 279}, 96);
  ASSERT_TRUE(copy);
  copy->Show();
  Pump();
  // The colours and the secondary caption carry over, but the template's description does not, and
  // the template itself stays hidden.
  EXPECT_EQ(copy->Properties().HeaderLightColor, 0x00E0E0E0u);
  EXPECT_EQ(copy->Properties().HeaderDarkColor, 0u);
  EXPECT_EQ(copy->Properties().TextColor, 0x00808080u);
  EXPECT_EQ(itembox_test::WindowText(copy->SecButton()), L" Serial ");
  EXPECT_EQ(itembox_test::WindowText(copy->Description()), L"");
  EXPECT_EQ(PixelAt(copy->hwnd(), 200, 1), RGB(0xE0, 0xE0, 0xE0));
  EXPECT_FALSE(Shown(templ->hwnd()));
}

TEST_F(ItemBoxTest, AFilledBoxIsTheTemplateCopyFilledThroughTheSetters) {
  const struct {
    const wchar_t* caption;
    const wchar_t* go;
    const wchar_t* sec;
    std::int32_t btn_sec_ena;
    const wchar_t* info;
  } items[] = {
      {L"Juegos", L" Instalar ", L" Web ", 0, L"dos\r\nl\u00edneas"},
      {L"Un t\u00edtulo largo", L" Ejecutar ahora ", L" KeyGen ", 1, L"1\r\n2\r\n3\r\n4\r\n5\r\n6"},
      {L"", L"", L"", 0, L""},
  };
  const itembox::ItemBoxState templ = itembox::LauncherTemplateState();
  for (const auto& item : items) {
    // Labels this pass's failures with the item's caption; the third item is all empty strings.
    SCOPED_TRACE(testing::PrintToString(std::wstring(item.caption)));
    auto set = XPC::CreateFrom(templ, host_, kTemplatePlace, 96);
    ASSERT_TRUE(set);
    set->Show();
    {
      itembox::ItemBox::Batch batch(*set);
      set->SetCaption(item.caption);
      set->SetBtnGoCaption(item.go);
      set->SetBtnSecCaption(item.sec);
      set->SetBtnSecEna(item.btn_sec_ena);
      set->SetInfo(item.info);
      set->SetEXE1(L"D:\\setup.exe");
      set->SetParam1(L"/S");
    }
    // The properties of the box filled through the setters, taken after the batch, are the input
    // to CreateFilled, so the two boxes must match part for part.
    itembox::ItemBoxProperties props = set->Properties();
    auto filled = XPC::CreateFilled(itembox::PropertiesForCopy(templ, itembox::Variant::kLauncher),
                                    props, host_, {10, 150, 331, 279}, 96);
    ASSERT_TRUE(filled);
    filled->Show();
    Pump();
    EXPECT_EQ(filled->Properties().Info, item.info);
    EXPECT_EQ(filled->Properties().Param1, L"/S");
    EXPECT_EQ(filled->TitleRect(), set->TitleRect());
    EXPECT_EQ(filled->HeaderRect(), set->HeaderRect());
    // Pointers to member functions: each part getter is called on both boxes.
    for (auto part : {&XPC::Description, &XPC::Mask, &XPC::GoButton, &XPC::SecButton}) {
      HWND a = ((*set).*part)(), b = ((*filled).*part)();
      EXPECT_EQ(PlaceOf(b), PlaceOf(a));
      EXPECT_EQ(itembox_test::WindowText(b), itembox_test::WindowText(a));
      EXPECT_EQ(Shown(b), Shown(a));
      EXPECT_EQ(IsWindowEnabled(b), IsWindowEnabled(a));
    }
    // Sample points in the header, the body, the outline and the header near the title.
    for (POINT at : {POINT{200, 1}, POINT{30, 110}, POINT{0, 60}, POINT{15, 12}}) {
      EXPECT_EQ(PixelAt(filled->hwnd(), at.x, at.y), PixelAt(set->hwnd(), at.x, at.y));
    }
  }
}

// Refuses the creation of the n-th window of this thread.
class RefuseWindow {
 public:
  // Counts down from n on each window this thread tries to create; the hook is installed for this
  // thread only.
  explicit RefuseWindow(int n) {
    countdown_ = n;
    hook_ = SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId());
  }
  ~RefuseWindow() { UnhookWindowsHookEx(hook_); }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM w, LPARAM l) {
    // A nonzero answer to HCBT_CREATEWND makes the creation fail, so the n-th window is refused
    // and later ones go through.
    if (code == HCBT_CREATEWND && --countdown_ == 0) return 1;
    return CallNextHookEx(nullptr, code, w, l);
  }
  // Static because the hook procedure is a plain function, so only one RefuseWindow can be alive
  // at a time.
  static inline int countdown_ = 0;
  HHOOK hook_;
};

int ChildCount(HWND parent) {
  int count = 0;
  // Walks only the direct children of `parent`, first to last.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    ++count;
  }
  return count;
}

TEST_F(ItemBoxTest, CreationThatFailsLeavesNothingBehind) {
  // The box, its description, mask and two buttons: refuse each in turn.
  for (int n = 1; n <= 5; ++n) {
    // After each refusal, the creation must report failure and take down whatever it had already
    // made, leaving the host with no child.
    RefuseWindow refuse(n);
    EXPECT_EQ(XPC::CreateFrom(itembox::LauncherTemplateState(), host_, kTemplatePlace, 96), nullptr)
        << "window " << n;
    EXPECT_EQ(ChildCount(host_), 0) << "window " << n;
  }
  // A parent that is gone (a made-up handle could name another program's window).
  HWND gone = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(gone);
  EXPECT_EQ(XPContainer::Create(gone, kTemplatePlace, 96), nullptr);
  // With the hook gone, creation into the host succeeds again.
  auto box = XPC::Create(host_, kTemplatePlace, 96);
  EXPECT_NE(box, nullptr);
}

TEST_F(ItemBoxTest, TheDescriptionShowsTheArrowPointer) {
  auto box = TemplateCopy();
  ASSERT_TRUE(box);
  box->Show();
  Pump();
  // The I-beam is set first, so a change to the arrow can only come from the description.
  SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
  SendMessageW(box->Description(), WM_SETCURSOR, reinterpret_cast<WPARAM>(box->Description()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(ItemBoxTest, TabMovesFromBoxToBoxThroughTheButtons) {
  auto first = TemplateCopy();
  auto second = XPC::CreateFrom(itembox::LauncherTemplateState(), host_, {10, 150, 331, 279}, 96);
  ASSERT_TRUE(first && second);
  first->Show();
  second->Show();
  first->SetBtnSecEna(1);  // a hidden button is skipped
  Pump();
  SetForegroundWindow(host_);
  SetFocus(first->GoButton());
  ASSERT_EQ(GetFocus(), first->GoButton());
  // Tab order: first's go button, then second's go and secondary buttons, then back round to
  // first's go. First's hidden secondary button is skipped.
  for (HWND expected : {second->GoButton(), second->SecButton(), first->GoButton()}) {
    // A Tab key-down made by hand and handed to the dialog manager as if it came from the queue.
    MSG tab = {GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_TRUE(IsDialogMessageW(host_, &tab));
    EXPECT_EQ(GetFocus(), expected);
  }
  // Hiding a box, as a change of tab does, takes the focus out of it.
  first->Show(false);
  EXPECT_FALSE(IsWindowVisible(first->hwnd()));
  // The focus falls back to the host.
  EXPECT_EQ(GetFocus(), host_);
}

}  // namespace

// Shows a few themed item boxes of both kinds, with and without an image, and
// saves what the window shows as a PNG: itembox_gallery.exe <output.png>.
#include <windows.h>

// GDI+ needs the COM types that WIN32_LEAN_AND_MEAN leaves out.
// clang-format off
#include <objidl.h>
#include <propidl.h>
#include <gdiplus.h>
// clang-format on

#include <memory>
#include <vector>

#include "itembox/win/xp_container.h"
#include "itembox/win/xpc.h"
#include "support.h"
#include "win32/alpha_image.h"
#include "win32/handles.h"

namespace {

using itembox::XPC;
using itembox::XPContainer;

constexpr int kWidth = 714;
constexpr int kHeight = 470;

// Places box number (column, row) on a grid with a 24 px left margin and gap between columns, and
// a 16 px top margin with 20 px between rows; Cell(1, 2) starts at x = 24 + kTemplateBoxWidth + 24
// and y = 16 + 2 * (kTemplateBoxHeight + 20).
RECT Cell(int column, int row) {
  const int left = 24 + column * (itembox::kTemplateBoxWidth + 24);
  const int top = 16 + row * (itembox::kTemplateBoxHeight + 20);
  return {left, top, left + itembox::kTemplateBoxWidth, top + itembox::kTemplateBoxHeight};
}

// Copies the client area from the window's DC into a compatible bitmap, then has GDI+ encode that
// bitmap to path; false when GDI+ is not started, the bitmap cannot be wrapped, or the save fails.
bool SavePng(HWND window, const std::wstring& path) {
  RECT client;
  GetClientRect(window, &client);
  win::WindowDc screen(window);
  win::OwnedMemoryDc dc(CreateCompatibleDC(screen.get()));
  win::OwnedBitmap bitmap(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
  {
    // The selection ends with this block, so the bitmap is no longer selected into the memory DC
    // when GDI+ takes it below.
    win::Selection selected(dc.get(), bitmap.get());
    BitBlt(dc.get(), 0, 0, client.right, client.bottom, screen.get(), 0, 0, SRCCOPY);
  }
  if (!win::ImagingStarted()) return false;
  Gdiplus::GpBitmap* image = nullptr;
  if (Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(bitmap.get(), nullptr, &image) !=
      Gdiplus::Ok) {
    return false;
  }
  // The PNG encoder's class id, so the file is written as PNG whatever the path's extension.
  const CLSID png = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
  const bool saved =
      Gdiplus::DllExports::GdipSaveImageToFile(image, path.c_str(), &png, nullptr) == Gdiplus::Ok;
  // The GDI+ image is disposed whether or not the save worked.
  Gdiplus::DllExports::GdipDisposeImage(image);
  return saved;
}

}  // namespace

// Builds six boxes on a two-by-three grid: three XPC boxes on the left of the first two rows and
// the right of the first row, and three XPContainer boxes, then optionally saves a capture.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR command_line, int) {
  itembox_test::Host host(kWidth, kHeight, L"Item boxes");
  const std::wstring recorder = itembox_test::ProgramFolder() + L"arg_recorder.exe";
  const std::wstring long_text =
      L"Un texto largo que ocupa m\u00e1s de cinco l\u00edneas en el cuadro de descripci\u00f3n, "
      L"de modo que la barra de desplazamiento queda a la vista para poder leerlo entero. "
      L"Sigue y sigue hasta la \u00faltima l\u00ednea.";

  // Holds the boxes until wWinMain returns, so each one is still alive when the window is
  // captured.
  std::vector<std::unique_ptr<itembox::ItemBox>> boxes;

  auto plain = XPC::Create(host.hwnd(), Cell(0, 0), 96);
  plain->Show();
  plain->SetCaption(L"Juegos (tema 0)");
  plain->SetInfo(L"Imagen PNG de 64 px con transparencia,\r\nreducida a 48 px.");
  plain->LoadPicture(itembox_test::Fixture(L"disc.png"));
  boxes.push_back(std::move(plain));

  // One template state seeds two boxes, each then given its own caption, text and picture.
  const itembox::ItemBoxState templ = itembox::LauncherTemplateState();
  auto dark = XPC::CreateFrom(templ, host.hwnd(), Cell(1, 0), 96);
  dark->Show();
  dark->SetCaption(L"Utilidades (tema 1)");
  dark->SetInfo(long_text);
  dark->LoadPicture(recorder);
  boxes.push_back(std::move(dark));

  auto single = XPC::CreateFrom(templ, host.hwnd(), Cell(0, 1), 96);
  single->Show();
  single->SetCaption(L"Sin segundo bot\u00f3n");
  single->SetBtnGoCaption(L" Ejecutar ");
  single->SetBtnSecEna(1);
  single->SetInfo(L"Icono de 48 px elegido entre los del archivo .ico");
  single->LoadPicture(itembox_test::Fixture(L"half.ico"));
  boxes.push_back(std::move(single));

  auto preview = XPContainer::Create(host.hwnd(), Cell(1, 1), 96);
  preview->Show();
  preview->SetCaption(L"Vista Previa");
  preview->SetInfo(L"Texto de muestra, del cuadro Descripci\u00f3n de los Items");
  boxes.push_back(std::move(preview));

  auto gradient = XPContainer::Create(host.hwnd(), Cell(0, 2), 96);
  gradient->Show();
  gradient->SetTheme(6);
  gradient->SetStyle(1);
  gradient->SetInfo(L"Creador, tema 6, estilo 1: cuerpo en degradado, sin cabecera.");
  gradient->SetEXE1(recorder);
  gradient->Icon();
  boxes.push_back(std::move(gradient));

  auto yellow = XPContainer::Create(host.hwnd(), Cell(1, 2), 96);
  yellow->Show();
  yellow->SetTheme(11);
  yellow->SetCaption(L"Creador, tema 11");
  yellow->SetInfo(long_text);
  boxes.push_back(std::move(yellow));

  // A condition that never holds makes WaitFor run its full 300 ms, giving the boxes time to paint
  // before the capture.
  itembox_test::WaitFor([] { return false; }, 300);
  // The whole command line is taken as the path, unparsed; with no argument nothing is saved and
  // the run counts as successful.
  const bool saved = command_line && *command_line ? SavePng(host.hwnd(), command_line) : true;
  return saved ? 0 : 1;
}

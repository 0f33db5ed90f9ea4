// The launcher's user-visible texts, together and exactly as the user sees them.
#pragma once

namespace launcher::texts {

// Caption of every message box and the tray icon's tooltip.
inline constexpr wchar_t kAppTitle[] = L"Menú de Inicio";

// The missing-document message: kMissingDocumentStart, the executable's base
// name, kMissingDocumentEnd (see MissingDocumentMessage).
inline constexpr wchar_t kMissingDocumentStart[] = L"No se ha encontrado el archivo de \"";
inline constexpr wchar_t kMissingDocumentEnd[] = L".xml\"\r\nel programa no puede seguir.";

// The tray menu. Its own caption is never shown; it names the menu for readers
// of the code and of resource viewers.
inline constexpr wchar_t kTrayMenuCaption[] = L"ContextMenu1";
inline constexpr wchar_t kRestore[] = L"Restaurar";
inline constexpr wchar_t kExit[] = L"Salir";

// What the reading steps report, one message per step.
inline constexpr wchar_t kConfigError[] = L"Error Al cargar la configuración desde el Archivo XML";
inline constexpr wchar_t kCategoriesError[] = L"Error al cargar las categorias.";
inline constexpr wchar_t kItemsError[] = L"Error al cargar la lista de Item.";
inline constexpr wchar_t kClearItemsError[] = L"Error al vaciar la lista de Items.";

// The tab of a category without a caption: document::kUntitledCategory, the
// reading rule shared with the creator.

// The disk strip's line: the free size, this, the total size.
inline constexpr wchar_t kFreeOfTotal[] = L" libres de ";

}  // namespace launcher::texts

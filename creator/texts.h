// The creator's user-visible texts, together and exactly as the author sees
// them, and the fixed parts of the lines it writes into "AutoRun.inf". Their
// typos and blanks belong to them.
#pragma once

namespace creator::texts {

// Caption of the guard messages and of every box that has no title of its own.
inline constexpr wchar_t kAppTitle[] = L"Fablino";

// ---------------------------------------------------------------- wizard ----
inline constexpr wchar_t kWizardCaption[] = L"Configuración del Archivo para AutoRun";
inline constexpr wchar_t kOptionsTip[] = L"Opciones";
inline constexpr wchar_t kBack[] = L"&Atrás";
inline constexpr wchar_t kNext[] = L"Siguie&nte";
inline constexpr wchar_t kExit[] = L"&Salir";
// The two roles of the save button.
inline constexpr wchar_t kSaveConfig[] = L"Configuración";
inline constexpr wchar_t kSaveAutorun[] = L"AutoRun";

// Header texts, page by page: lblInfo, lblInfo2.
inline constexpr const wchar_t* kPageTitle[4] = {
    L"Opciones principales", L"Apariencia de cuadro de Item", L"Categorias y elementos",
    L"Archivo de Reproducción Automatica"};
inline constexpr const wchar_t* kPageSubtitle[4] = {
    L"Texto y color de la Ventana principal", L"Seleccione los colores de los cuadros de los Items",
    L"Cree categorias y sus elementos", L"Personalize el archivo de Reproducción Automatica"};

// The two questions on leaving page 0 with an empty field.
inline constexpr wchar_t kNoTitleCaption[] = L"Sín Titulo";
inline constexpr wchar_t kNoTitleText[] =
    L"No has especificado el titulo para la ventana\r\n¿Realmente deseas dejarlo en blanco?";
inline constexpr wchar_t kNoWindowTextCaption[] = L"Sin Texto de Ventana";
inline constexpr wchar_t kNoWindowTextText[] =
    L"No has especificado el texto para la ventana\r\n¿Realmente deseas dejarlo en blanco?";

inline constexpr wchar_t kTrue[] = L"True";
inline constexpr wchar_t kFalse[] = L"False";

// ------------------------------------------------------ root directory ----
// The start-up question and the Config dialog's label.
inline constexpr wchar_t kRootPrompt[] =
    L"Por favor especifica la ubicación del directorio raiz que se borrará de los archivos "
    L"especificados.";
inline constexpr wchar_t kConfigCaption[] = L"Configuración";
inline constexpr wchar_t kConfigLabel[] =
    L"Especifica la ubicación del directorio raiz que se borrará de los archivos especificados.";
inline constexpr wchar_t kConfigChange[] = L"Cambiar";
inline constexpr wchar_t kConfigCancel[] = L"Cancelar";
inline constexpr wchar_t kChooseFolder[] = L"seleccione la carpeta...";

// -------------------------------------------------- appearance (0 and 1) ----
inline constexpr wchar_t kWindowFrame[] = L" Apariencia de Ventana ";
inline constexpr wchar_t kTitleLabel[] = L"Titulo:";
inline constexpr wchar_t kBackColourLabel[] = L"Color de fondo:";
inline constexpr wchar_t kWindowTextLabel[] = L"Texto de la Ventana:";
inline constexpr wchar_t kTextColourLabel[] = L"Color de Texto:";
inline constexpr wchar_t kTabsBold[] = L"Categotias en Negrita";
inline constexpr wchar_t kPickColourTip[] = L"Seleccione un Color";
inline constexpr wchar_t kBoxLook[] =
    L"Especifique la Configuración de apariencia de el cuadro de cada Item";
inline constexpr wchar_t kBoxFrame[] = L" Apariencia de Cuadro de Item ";
inline constexpr wchar_t kUpperColourLabel[] = L"Color Superior:";
inline constexpr wchar_t kBorderColourLabel[] = L"Color de Bordes:";
inline constexpr wchar_t kPreviewButton[] = L"Previsualizar";

// The preview window.
inline constexpr wchar_t kPreviewCaption[] = L"Vista Previa";
inline constexpr wchar_t kPreviewBoxCaption[] = L"Vista Previa";
inline constexpr wchar_t kPreviewBoxInfo[] =
    L"Texto de muestra, del cuadro Descripción de los Items";
inline constexpr wchar_t kPreviewPaneTitle[] = L"Preview";

// ------------------------------------------------- categories and items ----
inline constexpr wchar_t kAdd[] = L"Agregar";
inline constexpr wchar_t kEdit[] = L"Editar";
inline constexpr wchar_t kDelete[] = L"Borrar";
inline constexpr wchar_t kNoCategories[] = L"Sín Categorias";
inline constexpr wchar_t kNoItems[] = L"Sín Items";
inline constexpr wchar_t kCategoriesCount[] = L"Categorias: ";  // followed by the number
inline constexpr wchar_t kItemsCount[] = L"Items: ";            // followed by the number

inline constexpr wchar_t kAddCategoryPrompt[] = L"Especifique el Nombre de la categoria";
inline constexpr wchar_t kAddCategoryTitle[] = L"Agregar Categoria";
// "Error!": kDuplicateCategoryStart, the name, kDuplicateCategoryEnd.
inline constexpr wchar_t kDuplicateCategoryCaption[] = L"Error!";
inline constexpr wchar_t kDuplicateCategoryStart[] = L"Ya existe una Catgoria  llamada \"";
inline constexpr wchar_t kDuplicateCategoryEnd[] =
    L"\"\r\nPor favor especifique otro Nombre para la categoria";
inline constexpr wchar_t kEditCategoryPrompt[] = L"Especifica el Nuevo Nombre para la categoria";
inline constexpr wchar_t kEditCategoryTitle[] = L"Editar Nombre de categoria ";  // + caption

// Guard messages of page 2, titled kAppTitle.
inline constexpr wchar_t kNoCategoryToDelete[] = L"No existe ninguna categoria para borrar";
inline constexpr wchar_t kSelectCategoryFirst[] = L"Debes seleccionar un a categoria primero";
inline constexpr wchar_t kCreateCategoryFirst[] = L"Debes crear una categoria primero";
inline constexpr wchar_t kSelectCategory[] = L"Debes seleccionar una categoria";
inline constexpr wchar_t kNoItemToDelete[] = L"No hay ningun Elemento para borrar";
inline constexpr wchar_t kSelectItemFirst[] = L"Debes Seleccionar un Item primero";

// "Item existente": kDuplicateItemStart, title, kDuplicateItemMiddle, category
// caption, kDuplicateItemEnd.
inline constexpr wchar_t kDuplicateItemCaption[] = L"Item existente";
inline constexpr wchar_t kDuplicateItemStart[] = L"el Item \"";
inline constexpr wchar_t kDuplicateItemMiddle[] = L"\" Ya existe en la categoria \"";
inline constexpr wchar_t kDuplicateItemEnd[] = L"\".\r\nPor favor especifique otro nombre.";

// ------------------------------------------------------- item editor ----
inline constexpr wchar_t kItemFormCaption[] = L"Datos de Item";
inline constexpr wchar_t kAddItemCaption[] =
    L"Agregar nuevo elemento a la categoria ";                  // + "\"cat\""
inline constexpr wchar_t kEditItemCaption[] = L"Editar Item ";  // + "\"title\""
inline constexpr wchar_t kAddButton[] = L"&Agregar";
inline constexpr wchar_t kModifyButton[] = L"&Modificar";
inline constexpr wchar_t kCancelButton[] = L"&Cancelar";
inline constexpr wchar_t kImageLabel[] = L"Imagen:";
inline constexpr wchar_t kPrimaryFrame[] = L"Opciones de Botón primario";
inline constexpr wchar_t kSecondaryFrame[] = L"Opciones de Botón secundario";
inline constexpr wchar_t kPathLabel[] = L"Ruta de Archivo, Directorio o Url:";
inline constexpr wchar_t kParamLabel[] = L"Parametro:";
inline constexpr wchar_t kButtonTextLabel[] = L"Texto de Botón:";
inline constexpr wchar_t kMinimizeCheck[] = L"Minimizar tras ejecutar";
inline constexpr wchar_t kDescriptionLabel[] = L"Descripción:";
inline constexpr wchar_t kBrowse[] = L"...";
inline constexpr wchar_t kFindImageTip[] = L"Buscar Archivo de Imagen";
inline constexpr wchar_t kFindFileTip[] = L"Buscar Archivo";
inline constexpr wchar_t kFindFolderTip[] = L"Buscar Carpeta";

// File choosers: titles and filters (description, pattern).
inline constexpr wchar_t kChooseFile[] = L"Seleccione un archivo";
inline constexpr wchar_t kProgramsFilter[] = L"Programas (.exe)";
inline constexpr wchar_t kProgramsPattern[] = L"*.exe";
inline constexpr wchar_t kAllFilesFilter[] = L"Todos los Archivos (*.*)";
inline constexpr wchar_t kAllFilesPattern[] = L"*.*";
inline constexpr wchar_t kChooseImage[] = L"Seleccionar archivo de imagen";
inline constexpr wchar_t kImagesFilter[] = L"Todos los archivos de imagenes";
inline constexpr wchar_t kImagesPattern[] = L"*.PNG;*.JPG;*.JPEG;*.GIF;*.BMP;*.WMF;*.ICO";
inline constexpr wchar_t kIconsFilter[] = L"Archivos de Icono";
inline constexpr wchar_t kIconsPattern[] = L"*.exe;*.ico;*.dll";
inline constexpr wchar_t kEntryFilesFilter[] = L"Archivos compatibles";
inline constexpr wchar_t kEntryFilesPattern[] = L"*.exe;*.bat;*.jpg;*.bmp;*.gif;*.png;*.txt";

// ------------------------------------------------- menu document writer ----
inline constexpr wchar_t kMenuFileName[] = L"AutoRun.xml";
inline constexpr wchar_t kReplaceCaption[] = L"ya existe el archivo";
// kReplaceMenuStart, the root directory in double quotes, kReplaceEnd.
inline constexpr wchar_t kReplaceMenuStart[] = L"el Archivo AutoRun.xml ya existe en\r\n\"";
inline constexpr wchar_t kReplaceEnd[] = L"\"\r\n\r\n¿Desea reemplazarlo?";
inline constexpr wchar_t kMenuSavedCaption[] = L"Archivo de configuración guardado";
// kMenuSavedStart, root directory, "\AutoRun.xml", closing double quote.
inline constexpr wchar_t kMenuSavedStart[] =
    L"Se ha creado satisfactoriamente el Archivo de configuración XML en:\r\n\"";
// Added after the closing double quote when a text did not fit the system's
// code page and the document was written in UTF-8.
inline constexpr wchar_t kMenuSavedUtf8[] =
    L"\r\n\r\nAlgunos caracteres no caben en la página de códigos del sistema: el archivo se "
    L"ha guardado en UTF-8.";
// Caption of a writer's error box: this and the error number.
inline constexpr wchar_t kErrorCaption[] = L"Error: ";

// A value that "AutoRun.xml" cannot hold; nothing is written. The message:
// kMenuUnwritableField, the field's name, then kMenuUnwritableOfItem and the
// item's title (for an item's field), kMenuUnwritableOfCategory and the
// category's name (for a category or an item) or kMenuUnwritableOfWindow (for
// the window's settings), then one of the three reasons, then
// kMenuUnwritableEnd.
inline constexpr wchar_t kMenuUnwritableCaption[] = L"Archivo AutoRun.xml no guardado";
inline constexpr wchar_t kMenuUnwritableField[] = L"El campo \"";
inline constexpr wchar_t kMenuUnwritableOfItem[] = L"\" del Item \"";
inline constexpr wchar_t kMenuUnwritableOfCategory[] = L"\" de la categoria \"";
inline constexpr wchar_t kMenuUnwritableOfWindow[] = L"\" de la Ventana principal";
inline constexpr wchar_t kMenuUnwritableQuote[] =
    L" contiene comillas dobles (\"), que el archivo AutoRun.xml no admite en ese campo.";
inline constexpr wchar_t kMenuUnwritableLess[] =
    L" contiene el carácter <, que el archivo AutoRun.xml no admite en ese campo.";
// Followed by the character and kMenuUnwritableCodePageEnd.
inline constexpr wchar_t kMenuUnwritableCodePage[] = L" contiene el carácter \"";
inline constexpr wchar_t kMenuUnwritableCodePageEnd[] =
    L"\", que no se puede escribir en el archivo AutoRun.xml.";
inline constexpr wchar_t kMenuUnwritableEnd[] = L"\r\nCámbielo y vuelva a intentarlo.";
// The fields' names in that message.
inline constexpr wchar_t kFieldWindowTitle[] = L"Titulo";
inline constexpr wchar_t kFieldWindowBackColor[] = L"Color de fondo";
inline constexpr wchar_t kFieldWindowText[] = L"Texto de la Ventana";
inline constexpr wchar_t kFieldTextColor[] = L"Color de Texto";
inline constexpr wchar_t kFieldUpperColor[] = L"Color Superior";
inline constexpr wchar_t kFieldBottomColor[] = L"Color Inferior";
inline constexpr wchar_t kFieldBoxTextColor[] = L"Color de Texto de Item";
inline constexpr wchar_t kFieldBorderColor[] = L"Color de Bordes";
inline constexpr wchar_t kFieldTabsBold[] = L"Categotias en Negrita";
inline constexpr wchar_t kFieldCategoryName[] = L"Nombre";
inline constexpr wchar_t kFieldTitle[] = L"Titulo";
inline constexpr wchar_t kFieldImage[] = L"Imagen";
inline constexpr wchar_t kFieldPrimaryPath[] =
    L"Ruta de Archivo, Directorio o Url (Botón primario)";
inline constexpr wchar_t kFieldPrimaryParam[] = L"Parametro (Botón primario)";
inline constexpr wchar_t kFieldPrimaryCaption[] = L"Texto de Botón (Botón primario)";
inline constexpr wchar_t kFieldSecondaryPath[] =
    L"Ruta de Archivo, Directorio o Url (Botón secundario)";
inline constexpr wchar_t kFieldSecondaryParam[] = L"Parametro (Botón secundario)";
inline constexpr wchar_t kFieldSecondaryCaption[] = L"Texto de Botón (Botón secundario)";
inline constexpr wchar_t kFieldDescription[] = L"Descripción";

// The text-input box's buttons.
inline constexpr wchar_t kInputOk[] = L"Aceptar";
inline constexpr wchar_t kInputCancel[] = L"Cancelar";

// --------------------------------------------------- autorun information ----
inline constexpr wchar_t kInfFileName[] = L"AutoRun.inf";
inline constexpr wchar_t kLabelLabel[] = L"Etiqueta:";
inline constexpr wchar_t kRunLabel[] = L"Ejecutar:";
inline constexpr wchar_t kIconLabel[] = L"Icono:";
inline constexpr wchar_t kContextMenuLabel[] = L"Menu Contextual:";
inline constexpr wchar_t kColumnMenuText[] = L"Texto de Menú";
inline constexpr wchar_t kColumnRun[] = L"Ejecutar";
inline constexpr wchar_t kColumnKind[] = L"Tipo";
inline constexpr wchar_t kKindFile[] = L"Archivo";
inline constexpr wchar_t kKindFolder[] = L"Carpeta";
// kReplaceInfStart, the root directory in double quotes, kReplaceEnd.
inline constexpr wchar_t kReplaceInfStart[] = L"el Archivo AutoRun.inf ya existe en\r\n\"";
inline constexpr wchar_t kInfSavedCaption[] = L"Archivo de AutoRun.inf guardado";
// kInfSavedStart, root directory, "\AutoRun.inf", closing double quote.
inline constexpr wchar_t kInfSavedStart[] =
    L"Se ha creado satisfactoriamente el Archivo de Reproducción Automática en:\r\n\"";
// Added after the closing double quote when a text did not fit the system's
// code page and the file was written in UTF-16.
inline constexpr wchar_t kInfSavedUtf16[] =
    L"\r\n\r\nAlgunos caracteres no caben en la página de códigos del sistema: el archivo se "
    L"ha guardado en UTF-16 (Unicode).";

// The context-menu entry dialog.
inline constexpr wchar_t kAddEntryCaption[] = L"Agregar nuevo elemento al Menú Contextual";
inline constexpr wchar_t kEditEntryCaption[] = L"Editar elemento";
inline constexpr wchar_t kEntryOk[] = L"Agregar";
inline constexpr wchar_t kEntryModify[] = L"Modificar";
inline constexpr wchar_t kEntryCancel[] = L"Cancelar";
inline constexpr wchar_t kEntryAdvice[] =
    L"La ruta del archivo o directorio no puede contener Espacios en blanco.";
inline constexpr wchar_t kEntryTextLabel[] = L"Texto de Menú:";
inline constexpr wchar_t kEntryPathLabel[] = L"Archivo o Carpeta:";
inline constexpr wchar_t kFindFilesTip[] = L"Buscar Archivos";
inline constexpr wchar_t kKindLabel[] = L"Tipo:";

// Opening a medium for editing (Fablino.exe PATH), each box titled kAppTitle.
inline constexpr wchar_t kOpenMissingStart[] = L"No se encuentra la carpeta o el archivo \"";
inline constexpr wchar_t kOpenMissingEnd[] = L"\".\r\nFablino empieza sin abrir ningún medio.";
inline constexpr wchar_t kOpenUnreadableStart[] = L"No se puede leer el archivo \"";
inline constexpr wchar_t kOpenUnreadableEnd[] = L"\":\r\n";  // + the system's description
inline constexpr wchar_t kOpenBrokenStart[] =
    L"El archivo \"AutoRun.xml\" no se puede leer entero:\r\n";
inline constexpr wchar_t kOpenBrokenEnd[] =
    L"\r\nSe abre con lo que mostraría el menú. Nada se escribe hasta que lo guarde.";
inline constexpr wchar_t kOpenSyntaxLine[] = L"- se rompe en la línea ";
inline constexpr wchar_t kOpenSyntaxColumn[] = L", columna ";
inline constexpr wchar_t kOpenSyntaxError[] = L" (error ";
inline constexpr wchar_t kOpenNoConfig[] =
    L"- no tiene la sección <Config>: la ventana queda como la deja el menú sin configuración.";
inline constexpr wchar_t kOpenNoTabs[] = L"- no tiene la sección <Tabs>: no hay categorias.";
inline constexpr wchar_t kOpenBadColourStart[] = L"- el color ";
inline constexpr wchar_t kOpenBadColourOf[] = L" de <";
inline constexpr wchar_t kOpenBadColourEnd[] =
    L"> no es un color; el resto de la configuración no se lee.";
inline constexpr wchar_t kOpenBadBoldStart[] = L"- <TabStripBold> contiene \"";
inline constexpr wchar_t kOpenBadBoldEnd[] =
    L"\", que no es True ni False; el resto de la configuración no se lee.";
inline constexpr wchar_t kOpenRepeatedStart[] =
    L"Estos Items repiten el titulo de otro de su categoria (sin distinguir mayúsculas):\r\n";
inline constexpr wchar_t kOpenRepeatedIn[] = L"\" en la categoria \"";
inline constexpr wchar_t kOpenRepeatedEnd[] =
    L"\r\nSe conservan todos; al crear o editar Items no se permiten titulos repetidos.";
// Before an opened "AutoRun.inf" is replaced: kReplaceInfStart, the root
// directory and a closing double quote; then, for the lines kept and for
// those replaced when there are any, an empty line, kReplaceInfKept or
// kReplaceInfReplaced and the lines; then an empty line and kReplaceQuestion.
inline constexpr wchar_t kReplaceInfKept[] =
    L"Estas líneas del archivo actual no se muestran en la página y se conservan tal como "
    L"están:";
inline constexpr wchar_t kReplaceInfReplaced[] =
    L"Estas líneas del archivo actual repiten una clave ya leída (Windows solo lee la primera) "
    L"y no se escribirán de nuevo:";
inline constexpr wchar_t kReplaceQuestion[] = L"¿Desea reemplazarlo?";
// Told at opening: this, then the lines.
inline constexpr wchar_t kOpenInfReplacedStart[] =
    L"Estas líneas de \"AutoRun.inf\" repiten una clave ya leída (Windows solo lee la primera) "
    L"y se perderán si guarda ese archivo:\r\n";
// Lines in a message: a long line ends in kListedCut; a long list ends in
// kListedMoreStart, the number of lines left out and kListedMoreEnd.
inline constexpr wchar_t kListedCut[] = L"…";
inline constexpr wchar_t kListedMoreStart[] = L"… y ";
inline constexpr wchar_t kListedMoreEnd[] = L" líneas más";

// ----------------------------------------- checking and trying the medium ----
// The launcher the creator writes for, and the base name it reads its menu
// by (AutoRun.xml).
inline constexpr wchar_t kLauncherFileName[] = L"AutoRun.exe";
inline constexpr wchar_t kLauncherBaseName[] = L"AutoRun";
// The two buttons right of the gear: their window texts (what a screen reader
// says) and tool tips.
inline constexpr wchar_t kCheckButton[] = L"Comprobar";
inline constexpr wchar_t kCheckTip[] =
    L"Comprobar el medio guardado: lo que el lanzador y Windows no encontrarán (F7)";
inline constexpr wchar_t kTryButton[] = L"Probar";
inline constexpr wchar_t kTryTip[] =
    L"Probar el medio: abrir el lanzador en el directorio raíz como lo abrirá Windows (F5)";

// The findings window. In the texts below {1}, {2} and {3} stand for what
// is filled in: in a finding's what, the text it is about (a path, an
// address), what the medium has instead (the name there, the colour's
// number, the character UTF-8 meant) and the line; elsewhere as said.
inline constexpr wchar_t kFindingsCaption[] = L"Comprobación del medio";
inline constexpr wchar_t kFindingsColumnKind[] = L"Tipo";
inline constexpr wchar_t kFindingsColumnWhere[] = L"Dónde";
inline constexpr wchar_t kFindingsColumnWhat[] = L"Qué";
inline constexpr wchar_t kFindingsHint[] =
    L"Doble clic en lo que trata de un elemento para abrirlo en el editor.";
inline constexpr wchar_t kFindingsClose[] = L"Cerrar";
// {1}: the root directory; {2}: the count, as kFindingsCount forms it.
inline constexpr wchar_t kFindingsSummary[] =
    L"El medio guardado en \"{1}\" (AutoRun.xml y AutoRun.inf), comprobado: {2}.";
inline constexpr wchar_t kFindingsNothing[] =
    L"El medio guardado en \"{1}\" (AutoRun.xml y AutoRun.inf), comprobado: nada que señalar. "
    L"El lanzador mostrará el menú sin ningún mensaje, y todo lo que nombran está en el medio.";
inline constexpr wchar_t kFindingsUnsaved[] =
    L"\r\nEl asistente tiene cambios sin guardar, y la comprobación solo ve los archivos "
    L"guardados: guárdelos y vuelva a comprobar.";
// One and many of each weight; joined by ", " and a last " y ".
inline constexpr const wchar_t* kFindingsProblems[2] = {L"1 problema", L"{1} problemas"};
inline constexpr const wchar_t* kFindingsNotes[2] = {L"1 aviso", L"{1} avisos"};
inline constexpr const wchar_t* kFindingsMessages[2] = {L"1 mensaje del lanzador",
                                                        L"{1} mensajes del lanzador"};
inline constexpr wchar_t kFindingsAnd[] = L" y ";
// The first column.
inline constexpr wchar_t kWeightProblem[] = L"Problema";
inline constexpr wchar_t kWeightNote[] = L"Aviso";
inline constexpr wchar_t kWeightMessage[] = L"Mensaje";
// The detail under the list.
inline constexpr wchar_t kDetailWhat[] = L"Qué: ";
inline constexpr wchar_t kDetailWhere[] = L"\r\nDónde: ";
inline constexpr wchar_t kDetailWhy[] = L"\r\nPor qué importa: ";
inline constexpr wchar_t kCannotCheck[] = L"No se puede comprobar el medio en \"{1}\":\r\n{2}";
inline constexpr wchar_t kNoRootFolder[] = L"la carpeta no existe.";
inline constexpr wchar_t kUnreadable[] = L"no se puede leer un archivo ({1}).";

// Where a finding is: in full under the list, and shortly in it.
inline constexpr wchar_t kWhereItem[] = L"Categoría \"{1}\", elemento \"{2}\": {3}";
inline constexpr wchar_t kPlaceItem[] = L"{1} › {2} › {3}";
inline constexpr wchar_t kPlacePrimary[] = L"botón primario";
inline constexpr wchar_t kPlaceSecondary[] = L"botón secundario";
inline constexpr wchar_t kPlaceImage[] = L"imagen";
inline constexpr wchar_t kPlaceWindow[] = L"Ventana › {1}";
inline constexpr wchar_t kPlaceInf[] = L"AutoRun.inf, línea {1}";
inline constexpr wchar_t kWhereWindow[] = L"AutoRun.xml, ventana principal: {1}";
inline constexpr wchar_t kWhereDocument[] = L"AutoRun.xml";
inline constexpr wchar_t kWhereDocumentLine[] = L"AutoRun.xml, línea {1}";
inline constexpr wchar_t kWhereInfProgram[] =
    L"AutoRun.inf, línea {1}: el programa que abre Windows";
inline constexpr wchar_t kWhereInfIcon[] = L"AutoRun.inf, línea {1}: el icono de la unidad";
inline constexpr wchar_t kWhereStartUp[] = L"Al abrir el lanzador";
inline constexpr wchar_t kWhereTabAtStartUp[] = L"Al abrir el lanzador, categoría \"{1}\"";
inline constexpr wchar_t kWhereTab[] = L"Al elegir la categoría \"{1}\"";

// What each finding is, and why it matters on the medium.
inline constexpr wchar_t kWhatMissing[] = L"\"{1}\" no está en el medio.";
inline constexpr wchar_t kWhyMissingTarget[] =
    L"En el medio grabado el botón no abrirá nada: Windows dirá que no encuentra el archivo.";
inline constexpr wchar_t kWhyMissingImage[] = L"El cuadro del elemento se mostrará sin imagen.";
inline constexpr wchar_t kWhyNoProgram[] =
    L"Al insertar el medio Windows no abrirá nada: ni el lanzador ni otro programa.";
inline constexpr wchar_t kWhyNoIcon[] = L"La unidad mostrará su icono de siempre.";
inline constexpr wchar_t kWhatFolder[] = L"\"{1}\" es una carpeta, no un archivo.";
inline constexpr wchar_t kWhatLetterCase[] =
    L"\"{1}\" está en el medio como \"{2}\": solo cambian mayúsculas y minúsculas.";
inline constexpr wchar_t kWhyLetterCase[] =
    L"Windows no las distingue, así que funciona; igualarlas deja el mismo nombre en todas partes.";
inline constexpr wchar_t kWhatDocumentLetterCase[] =
    L"El lanzador busca \"{1}\" y el medio lo tiene como \"{2}\": solo cambian mayúsculas y "
    L"minúsculas.";
inline constexpr wchar_t kWhatAbsolute[] = L"\"{1}\" es una ruta absoluta.";
inline constexpr wchar_t kWhyAbsoluteLauncher[] =
    L"El lanzador pone su propia carpeta delante de cada ruta: en el medio grabado no encontrará "
    L"el archivo. Escríbala relativa al directorio raíz.";
inline constexpr wchar_t kWhyAbsoluteWindows[] =
    L"Windows la busca en el equipo donde se inserta el medio, no en el medio. Escríbala relativa "
    L"al directorio raíz.";
inline constexpr wchar_t kWhatLeaves[] = L"\"{1}\" sale del directorio raíz con \"..\".";
inline constexpr wchar_t kWhyLeaves[] =
    L"Lo que está fuera del directorio raíz no se graba en el medio.";
inline constexpr wchar_t kWhatControl[] = L"\"{1}\" contiene un tabulador o un salto de línea.";
inline constexpr wchar_t kWhyControl[] =
    L"Ningún nombre de archivo los contiene: el botón no encontrará nada.";
inline constexpr wchar_t kWhatAddressPrimary[] =
    L"\"{1}\" parece una dirección, pero el botón primario la toma como una ruta del medio.";
inline constexpr wchar_t kWhyAddressPrimary[] =
    L"El botón primario pone la carpeta del lanzador delante de todo texto; solo el botón "
    L"secundario abre direcciones.";
inline constexpr wchar_t kWhatAddressSecondary[] =
    L"\"{1}\" parece una dirección, pero el lanzador la toma como una ruta del medio.";
inline constexpr wchar_t kWhyAddressSecondary[] =
    L"Solo se abren como direcciones los textos que empiezan exactamente por \"www\", \"http://\", "
    L"\"https://\" o \"ftp.\", en minúsculas.";
inline constexpr wchar_t kWhatTakenAsAddress[] =
    L"\"{1}\" empieza por \"www\": el lanzador lo abre como una dirección.";
inline constexpr wchar_t kWhyTakenAsAddress[] =
    L"Windows lo buscará en Internet, no en el medio. Si es una carpeta del medio, cámbiele el "
    L"nombre.";
inline constexpr wchar_t kWhatNoTargetPrimary[] =
    L"El botón primario se muestra pero no abre nada.";
inline constexpr wchar_t kWhyNoTargetPrimary[] =
    L"El elemento no tiene ruta de archivo, directorio o url para ese botón.";
inline constexpr wchar_t kWhatNoTargetSecondary[] =
    L"El botón secundario se muestra pero no abre nada.";
inline constexpr wchar_t kWhyNoTargetSecondary[] =
    L"El documento no da ruta para ese botón; una ruta vacía lo ocultaría.";
inline constexpr wchar_t kWhatNotAnImage[] =
    L"\"{1}\" se muestra como el icono de su tipo de archivo, no como imagen.";
inline constexpr wchar_t kWhyNotAnImage[] =
    L"Solo los nombres que terminan exactamente en .png, .gif, .jpg, .bmp o .ico (en minúsculas) "
    L"se muestran como imagen.";
inline constexpr wchar_t kWhatUnknownColour[] =
    L"El color nombra el color del sistema número {2}, que no existe.";
inline constexpr wchar_t kWhyUnknownColour[] =
    L"El lanzador no puede mostrarlo. Elija el color de nuevo en el asistente.";
// {1}: the line, {2}: the column, {3}: the parser's error number.
inline constexpr wchar_t kWhatParseError[] =
    L"El lanzador no puede leer el documento: se rompe en la línea {1}, columna {2} (error {3}).";
inline constexpr wchar_t kWhyParseError[] =
    L"Cada paso del lanzador que lo lee muestra un mensaje de error, y lo que queda detrás no se "
    L"muestra.";
inline constexpr wchar_t kWhatNoMark[] =
    L"El documento se lee como UTF-8 aunque no empieza con la marca de UTF-8 (BOM).";
inline constexpr wchar_t kWhyNoMark[] =
    L"El lanzador lo deduce de sus bytes; guardarlo desde Fablino lo deja fuera de duda.";
inline constexpr wchar_t kWhatReadAsAnsi[] =
    L"La línea {3} contiene \"{1}\", que es \"{2}\" de UTF-8 leído en la página de códigos.";
inline constexpr wchar_t kWhyReadAsAnsi[] =
    L"El documento se lee en la página de códigos del sistema y ese texto se verá mal. Guárdelo de "
    L"nuevo desde Fablino.";
inline constexpr wchar_t kWhatNotUtf8[] = L"La línea {3} tiene un byte que no es UTF-8.";
inline constexpr wchar_t kWhyNotUtf8[] =
    L"El lanzador lo muestra como \"\uFFFD\": quizá una parte del documento se guardó en otra "
    L"codificación.";
// A launcher message: its text on one line; why, by the step that shows it.
inline constexpr wchar_t kWhatMessage[] = L"El lanzador muestra el mensaje \"{1}\".";
inline constexpr wchar_t kWhyMessageStartUp[] =
    L"Sin AutoRun.xml a su lado el lanzador no muestra nada más y se cierra. Guarde la "
    L"configuración en la página de categorias.";
inline constexpr wchar_t kWhyMessageConfig[] =
    L"No puede leer la configuración: la ventana se queda con el título y los colores de diseño.";
inline constexpr wchar_t kWhyMessageCategories[] =
    L"No puede leer las categorias: el menú se queda sin pestañas.";
inline constexpr wchar_t kWhyMessageItems[] =
    L"No puede leer los elementos de la categoría: su pestaña se queda vacía.";

// "Probar": no launcher to start. {1}: the root directory; {2}: the creator's folder.
inline constexpr wchar_t kNoLauncher[] =
    L"No se encuentra el lanzador para probar el medio.\r\n\r\nCopie AutoRun.exe en el "
    L"directorio raíz \"{1}\" y nómbrelo en \"Ejecutar\" de la página de Reproducción "
    L"Automatica; o póngalo junto a Fablino, en \"{2}\".";
// The launcher beside the creator is not in the root directory: asked before
// it is copied there. {1}: the launcher; {2}: the root directory.
inline constexpr wchar_t kCopyLauncherCaption[] = L"Probar el medio";
inline constexpr wchar_t kCopyLauncher[] =
    L"El lanzador no está en el directorio raíz. Para abrirse con el menú del medio tiene que "
    L"estar en él, como estará en el medio grabado.\r\n\r\n¿Copiar \"{1}\" a \"{2}\" como "
    L"AutoRun.exe?";
// {1}: the program; {2}: the system's description of the failure.
inline constexpr wchar_t kCannotStartLauncher[] = L"No se puede abrir \"{1}\":\r\n{2}";
inline constexpr wchar_t kCannotCopyLauncher[] = L"No se puede copiar \"{1}\":\r\n{2}";
// Double-click on a finding about an item that the wizard does not hold,
// while it holds other changes. {1}: the item; {2}: its category.
inline constexpr wchar_t kItemNotInWizard[] =
    L"El elemento \"{1}\" de la categoría \"{2}\" no está en el asistente, que tiene cambios "
    L"sin guardar. Guárdelos y vuelva a comprobar para abrirlo.";

// Fixed parts of the lines of "AutoRun.inf".
namespace inf {
inline constexpr wchar_t kMadeWith[] = L"; AutoRun Generado con : ";
inline constexpr wchar_t kMadeOn[] = L"; Fecha de creación    : ";
inline constexpr wchar_t kSection[] = L"[AutoRun]";
inline constexpr wchar_t kLabel[] = L"Label=";
inline constexpr wchar_t kOpen[] = L"Open=";
inline constexpr wchar_t kShellExecute[] = L"ShellExecute=";
inline constexpr wchar_t kIcon[] = L"Icon=";
inline constexpr wchar_t kContextMenu[] = L";Menu Contextual";
inline constexpr wchar_t kShell[] = L"shell\\";
// The verb of an entry the author added: this and its number.
inline constexpr wchar_t kItemVerb[] = L"Item";
inline constexpr wchar_t kCommand[] = L"\\command=";
inline constexpr wchar_t kNotepad[] = L"Notepad ";
inline constexpr wchar_t kImageViewer[] = L"rundll32.exe shimgvw.dll,ImageView_Fullscreen ";
// A folder entry: Explorer gets the path itself.
inline constexpr wchar_t kExplorer[] = L"explorer ";
}  // namespace inf

}  // namespace creator::texts

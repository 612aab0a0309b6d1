// Win32Form's pack controls: the Pack…, Unit…, Stop and export-root buttons,
// the pack table (a report ListView) in the slot boxes' place, and the
// dialogs for a pack folder and a unit's INI, serving PackView.
#include <windows.h>
//
#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <array>
#include <cwchar>

#include "platform/wide_text.h"
#include "run/slot_table.h"
#include "window/core/form_layout.h"
#include "window/core/form_texts.h"
#include "window/win32/form_window.h"

namespace orlanvex {

namespace {

constexpr int kPackColumns = static_cast<int>(std::size(kPackColumnHeadings));
static_assert(kPackColumnWidths.size() == kPackColumns);
constexpr DWORD kLongestFolder = 32768;
// A selected row's tooltip stays as long as a Qt one: ten seconds, and 40 ms
// more for every character past the hundredth, for a long message's reading.
constexpr UINT kRowTipMs = 10000;
constexpr UINT kRowTipMsPerLongChar = 40;
constexpr std::size_t kRowTipShortChars = 100;

bool CountColumn(int column) {
  return column == 2 || column == 4;  // slots and sprites: numbers, to the right
}

// The selected row's tooltip holds one tool, the window's, id 0.
TTTOOLINFOW RowTipTool(HWND window, std::wstring& text) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = window;
  tool.lpszText = text.data();
  return tool;
}

// The folder dialog opens on the folder it is given.
int CALLBACK StartInFolder(HWND dialog, UINT message, LPARAM, LPARAM folder) {
  if (message == BFFM_INITIALIZED && folder != 0) {
    SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, folder);
  }
  return 0;
}

// A header item draws one line, clear of its edges by the header's margin on
// each side; a heading wider than its column widens the column, and the
// table scrolls sideways.
void WidenColumnsToHeadings(HWND table) {
  HWND header = ListView_GetHeader(table);
  HDC dc = GetDC(header);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0)));
  const int margin = Header_GetBitmapMargin(header);
  for (int column = 0; column < kPackColumns; ++column) {
    const std::wstring heading = Utf8ToWide(kPackColumnHeadings[column]);
    SIZE extent{};
    GetTextExtentPoint32W(dc, heading.c_str(), static_cast<int>(heading.size()), &extent);
    const int needs = static_cast<int>(extent.cx) + 2 * margin;
    if (ListView_GetColumnWidth(table, column) < needs) {
      ListView_SetColumnWidth(table, column, needs);
    }
  }
  SelectObject(dc, old);
  ReleaseDC(header, dc);
}

}  // namespace

void Win32Form::SetUpPackTable() {
  HWND table = Control(FormControl::kPackTable);
  ListView_SetExtendedListViewStyle(table,
                                    LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP | LVS_EX_DOUBLEBUFFER);
  for (int column = 0; column < kPackColumns; ++column) {
    std::wstring heading = Utf8ToWide(kPackColumnHeadings[column]);
    LVCOLUMNW entry{};
    entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    entry.fmt = CountColumn(column) ? LVCFMT_RIGHT : LVCFMT_LEFT;
    entry.cx = kPackColumnWidths.at(static_cast<std::size_t>(column));
    entry.pszText = heading.data();
    entry.iSubItem = column;
    ListView_InsertColumn(table, column, &entry);
  }
  WidenColumnsToHeadings(table);
  SetUpRowTip();
}

// A tracking tooltip: the list view's own shows the message on hover only,
// and one who moves through the rows with the keys or a click wants it too.
void Win32Form::SetUpRowTip() {
  row_tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, nullptr, nullptr);
  TTTOOLINFOW tool = RowTipTool(window_, row_tip_text_);
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  SendMessageW(row_tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // A width to wrap at is what makes the tooltip break lines at a message's "\n".
  RECT table{};
  GetClientRect(Control(FormControl::kPackTable), &table);
  SendMessageW(row_tip_, TTM_SETMAXTIPWIDTH, 0, table.right);
}

void Win32Form::ShowRowTip(std::size_t row) {
  if (row >= pack_tips_.size() || pack_tips_[row].empty()) {
    HideRowTip();
    return;
  }
  HWND table = Control(FormControl::kPackTable);
  RECT cell{};
  ListView_GetItemRect(table, static_cast<int>(row), &cell, LVIR_BOUNDS);
  POINT under{std::max(cell.left, LONG{0}), cell.bottom};
  ClientToScreen(table, &under);
  row_tip_text_ = Utf8ToWide(pack_tips_[row]);
  TTTOOLINFOW tool = RowTipTool(window_, row_tip_text_);
  SendMessageW(row_tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(row_tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(under.x, under.y));
  SendMessageW(row_tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  row_tip_row_ = row;
  const std::size_t long_chars =
      std::max(row_tip_text_.size(), kRowTipShortChars) - kRowTipShortChars;
  SetTimer(window_, kRowTipTimer, kRowTipMs + kRowTipMsPerLongChar * static_cast<UINT>(long_chars),
           nullptr);
}

void Win32Form::HideRowTip() {
  if (!row_tip_row_) return;
  row_tip_row_.reset();
  KillTimer(window_, kRowTipTimer);
  TTTOOLINFOW tool = RowTipTool(window_, row_tip_text_);
  SendMessageW(row_tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

bool Win32Form::OnPackCommand(FormControl control) {
  switch (control) {
    case FormControl::kPack:
      PackClicked();
      return true;
    case FormControl::kUnit:
      UnitClicked();
      return true;
    case FormControl::kStop:
      StopClicked();
      return true;
    case FormControl::kOpenExportRoot:
      OpenExportRootClicked();
      return true;
    default:
      return false;
  }
}

// The pack table's double click (or Enter) opens the row's sheet; its hover
// and its selection show the row's full message.
LRESULT Win32Form::OnNotify(const NMHDR& header, LPARAM l) {
  if (header.hwndFrom != Control(FormControl::kPackTable)) return 0;
  if (header.code == LVN_ITEMCHANGED) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(l);
    const bool was = (change->uOldState & LVIS_SELECTED) != 0;
    const bool is = (change->uNewState & LVIS_SELECTED) != 0;
    if (change->iItem >= 0 && is && !was) ShowRowTip(static_cast<std::size_t>(change->iItem));
    if (was && !is) HideRowTip();
    return 0;
  }
  if (header.code == NM_KILLFOCUS) {
    HideRowTip();
    return 0;
  }
  if (header.code == NM_DBLCLK || header.code == LVN_ITEMACTIVATE) {
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(l)->iItem;
    if (row >= 0) PackRowActivated(static_cast<std::size_t>(row));
    return 0;
  }
  if (header.code == LVN_GETINFOTIPW) {
    auto* tip = reinterpret_cast<NMLVGETINFOTIPW*>(l);
    const auto row = static_cast<std::size_t>(tip->iItem);
    if (row < pack_tips_.size() && tip->cchTextMax > 0) {
      const std::wstring text = Utf8ToWide(pack_tips_[row]);
      wcsncpy(tip->pszText, text.c_str(), static_cast<std::size_t>(tip->cchTextMax) - 1);
      tip->pszText[tip->cchTextMax - 1] = L'\0';
    }
  }
  return 0;
}

// ---- PackView ----

void Win32Form::ShowPackMode(bool pack) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    ShowWindow(Control(SlotPathBox(slot)), pack ? SW_HIDE : SW_SHOW);
    ShowWindow(Control(SlotPicker(slot)), pack ? SW_HIDE : SW_SHOW);
  }
  ShowWindow(Control(FormControl::kPackTable), pack ? SW_SHOW : SW_HIDE);
  HideRowTip();
}

void Win32Form::ShowPackRows(const std::vector<PackRow>& rows) {
  HWND table = Control(FormControl::kPackTable);
  HideRowTip();
  ListView_DeleteAllItems(table);
  pack_tips_.clear();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(row);
    item.pszText = const_cast<wchar_t*>(L"");
    ListView_InsertItem(table, &item);
    ShowPackRow(row, rows[row]);
  }
}

void Win32Form::ShowPackRow(std::size_t row, const PackRow& cells) {
  if (pack_tips_.size() <= row) pack_tips_.resize(row + 1);
  pack_tips_[row] = cells.message.empty() ? cells.state : cells.message;
  if (row_tip_row_ == row) ShowRowTip(row);  // a unit's message grows as its run goes on
  const int r = static_cast<int>(row);
  ShowPackCell(r, 0, cells.name);
  ShowPackCell(r, 1, cells.source);
  ShowPackCell(r, 2, cells.filled);
  ShowPackCell(r, 3, cells.state);
  ShowPackCell(r, 4, cells.sprites);
}

void Win32Form::ShowPackCell(int row, int column, const std::string& text) {
  std::wstring wide = Utf8ToWide(text);
  ListView_SetItemText(Control(FormControl::kPackTable), row, column, wide.data());
}

void Win32Form::EnablePackCommands(bool enabled) {
  for (FormControl control :
       {FormControl::kPack, FormControl::kUnit, FormControl::kOpenExportRoot}) {
    EnableWindow(Control(control), enabled);
  }
}

void Win32Form::EnableStop(bool enabled) {
  EnableWindow(Control(FormControl::kStop), enabled);
}

std::optional<std::string> Win32Form::AskForFolder(std::string_view title,
                                                   const std::string& folder) {
  return ask_for_folder(title, folder);
}

std::optional<std::string> Win32Form::AskForUnitFile(std::string_view title,
                                                     const std::string& folder) {
  return ask_for_unit_file(title, folder);
}

bool Win32Form::OpenInFileManager(const std::string& folder) {
  return open_in_file_manager(folder);
}

// The shell's folder dialog, in its newer form, which needs COM on this thread.
std::optional<std::string> Win32Form::ShowFolderDialog(std::string_view title,
                                                       const std::string& folder) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring wide_title = Utf8ToWide(title);
  const std::wstring initial = Utf8ToWide(folder);
  BROWSEINFOW browse{};
  browse.hwndOwner = Window();
  browse.lpszTitle = wide_title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  browse.lpfn = &StartInFolder;
  browse.lParam = initial.empty() ? 0 : reinterpret_cast<LPARAM>(initial.c_str());
  std::optional<std::string> chosen;
  if (PIDLIST_ABSOLUTE picked = SHBrowseForFolderW(&browse)) {
    std::wstring path(kLongestFolder, L'\0');
    if (SHGetPathFromIDListEx(picked, path.data(), kLongestFolder, GPFIDL_DEFAULT)) {
      path.resize(wcslen(path.c_str()));
      chosen = WideToUtf8(path);
    }
    CoTaskMemFree(picked);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return chosen;
}

}  // namespace orlanvex

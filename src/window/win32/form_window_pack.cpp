// Win32Form's pack controls: the Pack…, Unit…, Stop and export-root buttons,
// the pack table (a report ListView) in the slot boxes' place, and the
// dialogs for a pack folder and a unit's INI, serving PackView.
#include <windows.h>
//
#include <commctrl.h>
#include <objbase.h>
#include <shobjidl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cwchar>

#include "platform/wide_text.h"
#include "run/slot_table.h"
#include "window/core/form_layout.h"
#include "window/core/form_texts.h"
#include "window/core/pack_rows.h"
#include "window/win32/form_window.h"

namespace orlanvex {

namespace {

static_assert(kPackColumnWidths.size() == kPackColumns);
constexpr UINT_PTR kTableHoverId = 1;  // the table's subclass, which follows the mouse
// A selected row's tooltip stays as long as a Qt one: ten seconds, and 40 ms
// more for every character past the hundredth, for a long message's reading.
constexpr UINT kRowTipMs = 10000;
constexpr UINT kRowTipMsPerLongChar = 40;
constexpr std::size_t kRowTipShortChars = 100;

bool CountColumn(int column) {
  return column == 3 || column == 4;  // slots and sprites: numbers, to the right
}

COLORREF ColourRef(unsigned rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The selected row's tooltip holds one tool, the window's, id 0.
TTTOOLINFOW RowTipTool(HWND window, std::wstring& text) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = window;
  tool.lpszText = text.data();
  return tool;
}

// Releases a COM interface when it goes.
template <typename T>
struct Released {
  T* pointer = nullptr;
  ~Released() {
    if (pointer != nullptr) pointer->Release();
  }
};

// A header item draws one line, clear of its edges by the header's margin on
// each side: the width its heading needs.
int HeadingWidth(HWND table, int column) {
  HWND header = ListView_GetHeader(table);
  HDC dc = GetDC(header);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0)));
  const std::wstring heading = Utf8ToWide(kPackColumnHeadings[column]);
  SIZE extent{};
  GetTextExtentPoint32W(dc, heading.c_str(), static_cast<int>(heading.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(header, dc);
  return static_cast<int>(extent.cx) + 2 * Header_GetBitmapMargin(header);
}

// A heading wider than its column widens the column, and the table scrolls
// sideways.
void WidenColumnsToHeadings(HWND table) {
  for (int column = 0; column < kPackColumns; ++column) {
    const int needs = HeadingWidth(table, column);
    if (ListView_GetColumnWidth(table, column) < needs) {
      ListView_SetColumnWidth(table, column, needs);
    }
  }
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
  SetWindowSubclass(table, &Win32Form::TableProc, kTableHoverId, reinterpret_cast<DWORD_PTR>(this));
  SetUpRowTip();
}

// The unit's and the state's columns share what the table's inside has
// beyond the others; the vertical bar's room is kept for when the rows
// outgrow the table.
void Win32Form::FitPackColumns() {
  HWND table = Control(FormControl::kPackTable);
  if (table == nullptr || ListView_GetHeader(table) == nullptr) return;
  if (Header_GetItemCount(ListView_GetHeader(table)) != kPackColumns) return;
  RECT outside{};
  GetWindowRect(table, &outside);
  const int inside = static_cast<int>(outside.right - outside.left) -
                     2 * GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXVSCROLL);
  int others = 0;
  for (int column = kPackStateColumn + 1; column < kPackColumns; ++column) {
    others += ListView_GetColumnWidth(table, column);
  }
  const UnitAndStateWidths least = {
      std::max(kLeastUnitAndState.unit, HeadingWidth(table, 0)),
      std::max(kLeastUnitAndState.state, HeadingWidth(table, kPackStateColumn))};
  const UnitAndStateWidths fitted = FitUnitAndState(inside, others, least);
  ListView_SetColumnWidth(table, 0, fitted.unit);
  ListView_SetColumnWidth(table, kPackStateColumn, fitted.state);
  if (row_tip_ != nullptr) {
    SendMessageW(row_tip_, TTM_SETMAXTIPWIDTH, 0, outside.right - outside.left);
  }
}

// A failed unit's row is drawn on the stand-out colour.
LRESULT Win32Form::PaintRow(NMLVCUSTOMDRAW& draw) const {
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  const auto row = static_cast<std::size_t>(draw.nmcd.dwItemSpec);
  if (row < pack_stand_out_.size() && pack_stand_out_[row]) {
    draw.clrTextBk = ColourRef(kStandOutColour);
    draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
    // A selected row keeps the selection's look; the state bit would paint over ours.
    if ((draw.nmcd.uItemState & CDIS_SELECTED) == 0) return CDRF_NEWFONT;
  }
  return CDRF_DODEFAULT;
}

// The list view's own hover tip shows for the first column alone, and not
// at all under Wine: the row under the mouse gets the row's tooltip instead.
LRESULT CALLBACK Win32Form::TableProc(HWND table, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                      DWORD_PTR data) {
  auto* form = reinterpret_cast<Win32Form*>(data);
  if (message == WM_MOUSEMOVE) {
    form->TrackHover({GET_X_LPARAM(l), GET_Y_LPARAM(l)});
  } else if (message == WM_MOUSELEAVE && form->row_tip_hovered_) {
    form->HideRowTip();
  }
  return DefSubclassProc(table, message, w, l);
}

void Win32Form::TrackHover(POINT at) {
  HWND table = Control(FormControl::kPackTable);
  LVHITTESTINFO hit{};
  hit.pt = at;
  const int row = ListView_SubItemHitTest(table, &hit);
  if (row < 0) {
    if (row_tip_hovered_) HideRowTip();
    return;
  }
  if (row_tip_row_ == static_cast<std::size_t>(row)) return;
  ShowRowTip(static_cast<std::size_t>(row));
  row_tip_hovered_ = row_tip_row_.has_value();
  TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, table, 0};
  TrackMouseEvent(&leave);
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
  row_tip_hovered_ = false;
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
    if (change->iItem >= 0 && is && !was) {
      ShowRowTip(static_cast<std::size_t>(change->iItem));
      row_tip_hovered_ = false;
    }
    if (was && !is) HideRowTip();
    return 0;
  }
  if (header.code == NM_CUSTOMDRAW) {
    return PaintRow(*reinterpret_cast<NMLVCUSTOMDRAW*>(l));
  }
  if (header.code == LVN_COLUMNCLICK) {
    PackHeadingClicked(reinterpret_cast<const NMLISTVIEW*>(l)->iSubItem);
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

// The table and the log take the slot boxes' and the preview's places.
void Win32Form::ShowPackMode(bool pack) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    ShowWindow(Control(SlotPathBox(slot)), pack ? SW_HIDE : SW_SHOW);
    ShowWindow(Control(SlotPicker(slot)), pack ? SW_HIDE : SW_SHOW);
  }
  ShowWindow(Control(FormControl::kPreview), pack ? SW_HIDE : SW_SHOW);
  ShowWindow(Control(FormControl::kPackTable), pack ? SW_SHOW : SW_HIDE);
  mode_ = pack ? FormMode::kPack : FormMode::kSlots;
  LayOutControls();
}

void Win32Form::ShowPackRows(const std::vector<PackRow>& rows) {
  HWND table = Control(FormControl::kPackTable);
  HideRowTip();
  ListView_DeleteAllItems(table);
  pack_tips_.clear();
  pack_stand_out_.clear();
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
  if (pack_stand_out_.size() <= row) pack_stand_out_.resize(row + 1);
  pack_tips_[row] = cells.message.empty() ? cells.state : cells.message;
  pack_stand_out_[row] = RowStandsOut(cells);
  if (row_tip_row_ == row) ShowRowTip(row);  // a unit's message grows as its run goes on
  const std::vector<std::string> texts = RowCells(cells);
  for (int column = 0; column < kPackColumns; ++column) {
    ShowPackCell(static_cast<int>(row), column, texts.at(static_cast<std::size_t>(column)));
  }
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

// The system's file dialog picking folders: a path box that takes a pasted
// path, the recent places, opened in the folder it is given. It needs COM
// on this thread.
std::optional<std::string> Win32Form::ShowFolderDialog(std::string_view title,
                                                       const std::string& folder) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::optional<std::string> chosen;
  {
    Released<IFileOpenDialog> dialog;
    if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(&dialog.pointer)))) {
      FILEOPENDIALOGOPTIONS options = 0;
      dialog.pointer->GetOptions(&options);
      dialog.pointer->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM |
                                 FOS_PATHMUSTEXIST | FOS_NOCHANGEDIR);
      dialog.pointer->SetTitle(Utf8ToWide(title).c_str());
      Released<IShellItem> start;
      if (!folder.empty() &&
          SUCCEEDED(SHCreateItemFromParsingName(Utf8ToWide(folder).c_str(), nullptr,
                                                IID_PPV_ARGS(&start.pointer)))) {
        dialog.pointer->SetFolder(start.pointer);
      }
      Released<IShellItem> picked;
      if (SUCCEEDED(dialog.pointer->Show(Window())) &&
          SUCCEEDED(dialog.pointer->GetResult(&picked.pointer))) {
        PWSTR path = nullptr;
        if (SUCCEEDED(picked.pointer->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
          chosen = WideToUtf8(path);
          CoTaskMemFree(path);
        }
      }
    }
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return chosen;
}

}  // namespace orlanvex

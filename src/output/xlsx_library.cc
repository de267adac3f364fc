/*
 * Opens the spreadsheet library at run time and fills a table of function pointers from it by
 * name. The first call of LoadXlsxLibrary runs Load, which hands each pointer to Bind together
 * with one shared error string. The outcome, whether table or error, stays in a function-local
 * static, and later calls answer from it. A caller gets the table only when every lookup
 * succeeded, so it need not test single pointers.
 */
#include "output/xlsx_library.h"

#include <dlfcn.h>

namespace rankora {

namespace {

struct Loaded {
  XlsxLibrary library;
  std::string error;  // empty when every function was found
};

template <typename Function>
void Bind(void* handle, Function& function, const char* name, std::string& error) {
  void* symbol = ::dlsym(handle, name);
  if (symbol == nullptr) {
    // Only the first missing name is kept: if the second and fifth lookups fail, the error names
    // the second.
    if (error.empty()) error = std::string(name) + " is missing from " RANKORA_XLSXWRITER_SONAME;
    return;
  }
  // Function is deduced from the field, so the cast gives the signature the library's header
  // declares. Nothing checks that the name matches the field.
  function = reinterpret_cast<Function>(symbol);
}

Loaded Load() {
  Loaded loaded;
  // Never unloaded: the process keeps it, as if it had been linked.
  void* handle = ::dlopen(RANKORA_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // Reading dlerror also clears its message, so it is called once and the result kept; it may be
    // null.
    const char* why = ::dlerror();
    loaded.error = why != nullptr ? why : RANKORA_XLSXWRITER_SONAME " could not be loaded";
    return loaded;
  }
  XlsxLibrary& l = loaded.library;
  std::string& e = loaded.error;
  Bind(handle, l.workbook_new_opt, "workbook_new_opt", e);
  Bind(handle, l.workbook_add_format, "workbook_add_format", e);
  Bind(handle, l.workbook_add_worksheet, "workbook_add_worksheet", e);
  Bind(handle, l.workbook_set_properties, "workbook_set_properties", e);
  Bind(handle, l.workbook_close, "workbook_close", e);
  Bind(handle, l.lxw_workbook_free, "lxw_workbook_free", e);
  Bind(handle, l.format_set_bold, "format_set_bold", e);
  Bind(handle, l.format_set_text_wrap, "format_set_text_wrap", e);
  Bind(handle, l.format_set_align, "format_set_align", e);
  Bind(handle, l.format_set_num_format, "format_set_num_format", e);
  Bind(handle, l.worksheet_freeze_panes, "worksheet_freeze_panes", e);
  Bind(handle, l.worksheet_write_number, "worksheet_write_number", e);
  Bind(handle, l.worksheet_write_string, "worksheet_write_string", e);
  Bind(handle, l.worksheet_set_column, "worksheet_set_column", e);
  Bind(handle, l.lxw_strerror, "lxw_strerror", e);
  Bind(handle, l.workbook_add_chart, "workbook_add_chart", e);
  Bind(handle, l.chart_add_series, "chart_add_series", e);
  Bind(handle, l.chart_series_set_categories, "chart_series_set_categories", e);
  Bind(handle, l.chart_series_set_values, "chart_series_set_values", e);
  Bind(handle, l.chart_series_set_name_range, "chart_series_set_name_range", e);
  Bind(handle, l.chart_series_set_line, "chart_series_set_line", e);
  Bind(handle, l.chart_series_set_marker_type, "chart_series_set_marker_type", e);
  Bind(handle, l.chart_title_set_name, "chart_title_set_name", e);
  Bind(handle, l.chart_axis_set_name, "chart_axis_set_name", e);
  Bind(handle, l.chart_axis_set_reverse, "chart_axis_set_reverse", e);
  Bind(handle, l.chart_axis_set_min, "chart_axis_set_min", e);
  Bind(handle, l.chart_axis_set_max, "chart_axis_set_max", e);
  Bind(handle, l.chart_axis_set_major_unit, "chart_axis_set_major_unit", e);
  Bind(handle, l.worksheet_insert_chart_opt, "worksheet_insert_chart_opt", e);
  return loaded;
}

}  // namespace

const XlsxLibrary* LoadXlsxLibrary(std::string& error) {
  // Initialised once, even when threads make the first call together. A failure is kept too, so a
  // later call does not try again.
  static const Loaded loaded = Load();
  if (!loaded.error.empty()) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}

}  // namespace rankora

#pragma once

// libxlsxwriter, loaded when the first workbook is written. It brings
// libcrypto, minizip and zlib with it, and loading those costs a run about a
// millisecond, as much as reading a league of 200 teams; a run that writes no
// workbook never loads them.

#include <xlsxwriter.h>

#include <string>

namespace rankora {

/// The library's functions that the workbook calls.
struct XlsxLibrary {
  decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
  decltype(&::workbook_add_format) workbook_add_format = nullptr;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
  decltype(&::workbook_set_properties) workbook_set_properties = nullptr;
  decltype(&::workbook_close) workbook_close = nullptr;
  decltype(&::lxw_workbook_free) lxw_workbook_free = nullptr;
  decltype(&::format_set_bold) format_set_bold = nullptr;
  decltype(&::format_set_text_wrap) format_set_text_wrap = nullptr;
  decltype(&::format_set_align) format_set_align = nullptr;
  decltype(&::format_set_num_format) format_set_num_format = nullptr;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
  decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
  decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
  decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
  decltype(&::lxw_strerror) lxw_strerror = nullptr;
  // The season's line charts.
  decltype(&::workbook_add_chart) workbook_add_chart = nullptr;
  decltype(&::chart_add_series) chart_add_series = nullptr;
  decltype(&::chart_series_set_categories) chart_series_set_categories = nullptr;
  decltype(&::chart_series_set_values) chart_series_set_values = nullptr;
  decltype(&::chart_series_set_name_range) chart_series_set_name_range = nullptr;
  decltype(&::chart_series_set_line) chart_series_set_line = nullptr;
  decltype(&::chart_series_set_marker_type) chart_series_set_marker_type = nullptr;
  decltype(&::chart_title_set_name) chart_title_set_name = nullptr;
  decltype(&::chart_axis_set_name) chart_axis_set_name = nullptr;
  decltype(&::chart_axis_set_reverse) chart_axis_set_reverse = nullptr;
  decltype(&::chart_axis_set_min) chart_axis_set_min = nullptr;
  decltype(&::chart_axis_set_max) chart_axis_set_max = nullptr;
  decltype(&::chart_axis_set_major_unit) chart_axis_set_major_unit = nullptr;
  decltype(&::worksheet_insert_chart_opt) worksheet_insert_chart_opt = nullptr;
};

/// The library, loaded by the first call and kept for the rest of the
/// process; null, with the loader's reason in `error`, when it cannot be
/// loaded.
const XlsxLibrary* LoadXlsxLibrary(std::string& error);

}  // namespace rankora

#pragma once
// A read-only table whose cells come from its owner: the owner keeps the values,
// the grid asks for the texts of the cells in view only, when it paints them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controls.h"

class GridModel;

class TDataGrid : public TWinControl {
 public:
  TDataGrid(TWinControl* parent, const TControlProps& props);
  ~TDataGrid() override;

  void SetColumns(const std::vector<std::string>& headers, const std::vector<int>& widths);
  int ColCount() const { return static_cast<int>(headers_.size()); }
  const std::vector<std::string>& Headers() const { return headers_; }
  int RowCount() const { return rows_; }
  void SetRowCount(int rows);

  std::function<std::string(int col, int row)> OnGetText;
  std::function<bool(int row)> OnGetMarked;  // marked rows: MarkFontColor on MarkColor
  TColor MarkColor = clRed;
  TColor MarkFontColor = clWhite;

  // The values behind the cells changed: the cells in view are painted anew.
  // The columns left of `from` keep their texts (the row numbers, say): their
  // cells are asked again only where their ground changed.
  void Refresh(int from = 0);
  std::string CellText(int col, int row) const;
  bool RowMarked(int row) const { return OnGetMarked && OnGetMarked(row); }

  int TopRow() const;     // the first row in view
  int BottomRow() const;  // the last row in view, also when only partly
  void SetTopRow(int row);
  int CurrentRow() const;

  // The whole table with its header row, in the texts shown: tab-separated
  // lines, and an HTML table. With a `markHeader` the text has a last column
  // of that heading, `mark` in the marked rows; the HTML gives the marked rows
  // their colours.
  std::string AsTabText(const std::string& markHeader = {}, const std::string& mark = {}) const;
  // Paragraphs `before` and `after` it.
  std::string AsHtml(const std::vector<std::string>& before = {},
                     const std::vector<std::string>& after = {}) const;

  // Ctrl+C and the context menu's one item, whose caption this sets.
  void SetCopyCaption(const std::string& caption);
  TNotifyEvent OnCopy;
  TNotifyEvent OnEscape;

 private:
  std::vector<std::string> headers_;
  int rows_ = 0;
  GridModel* model_;
};

/*
 * Keeps cells for the rows in view and reuses those that scroll out. Scrolling and reloading both
 * lead to showRowsInView, which first moves departed cells to the spares and then asks the source
 * to fill the gaps.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableSource& source, Size size) : ScrollView(size), _source(source) {
    reloadData();
}

void TableView::reloadData() {
    // An empty range sends each cell to the spares. Count and height must be set before
    // setContainerHeight, which may scroll and so show rows itself.
    recycleRowsOutside(0, 0);
    _rowHeight = _source.rowSize().height;
    _rowCount = _rowHeight > 0 ? std::max(0, _source.numberOfRows()) : 0;
    setContainerHeight(_rowCount * _rowHeight);
    showRowsInView();
}

TableCell* TableView::getCell(int row) const {
    const auto cell = std::ranges::find(_cells, row, [](const TableCell* shown) { return shown->getRow(); });
    return cell == _cells.end() ? nullptr : cell->get();
}

void TableView::onScrolled() {
    showRowsInView();
    _source.tableScrolled(*this);
}

void TableView::onTapped(const Touch& touch) {
    if (_rowCount == 0 || !contains(touch.location)) return;
    const float fromTop = getContainer()->getHeight() - getContainer()->toLocal(touch.location).y;
    if (TableCell* cell = getCell(std::floor(fromTop / _rowHeight))) _source.cellTouched(*cell, touch);
}

float TableView::getWheelStep() const {
    return _rowHeight;
}

void TableView::showRowsInView() {
    if (_rowCount == 0) return;
    // With rows of 40, a scroll of 100 and a window of 200, this shows rows 2 to 7. Overscroll is
    // cut to existing rows.
    const int first = std::max<int>(0, std::floor(getScroll() / _rowHeight));
    const int end = std::min<int>(_rowCount, std::ceil((getScroll() + getHeight()) / _rowHeight));
    recycleRowsOutside(first, end);
    for (int row = first; row < end; ++row) {
        if (!getCell(row)) showRow(row);
    }
}

void TableView::showRow(int row) {
    Ref<TableCell> spare;
    if (!_spareCells.empty()) {
        spare = _spareCells.back();
        _spareCells.pop_back();
    }
    TableCell* cell = _source.cellForRow(row, spare);
    // The row stays blank and is asked for again at the next scroll or reload.
    if (!cell) return;
    cell->_row = row;
    cell->place(anchor::kBottomLeft, {0, (_rowCount - 1 - row) * _rowHeight});
    _cells.emplace_back(getContainer()->addChild(cell));
}

void TableView::recycleRowsOutside(int first, int end) {
    // Takes the old list away first, so `_cells` can be refilled during the loop.
    for (const Ref<TableCell>& cell : std::exchange(_cells, {})) {
        const bool inView = cell->_row >= first && cell->_row < end;
        if (!inView) cell->detach();
        (inView ? _cells : _spareCells).push_back(cell);
    }
}

} // namespace engine

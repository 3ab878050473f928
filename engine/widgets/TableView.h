#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// One row of a table. It starts with size 0, and keeps its children when it is used again for another row.
class TableCell : public Node {
public:
    static TableCell* create() { return make<TableCell>(); }

    int getRow() const { return _row; }

private:
    friend class TableView;
    int _row = -1;
};

class TableView;

/// What a table asks of the screen that shows it.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int numberOfRows() const = 0;
    virtual Size rowSize() const = 0;
    /// Fills `recycled` in for the row and answers it, or builds a new cell when `recycled` is null.
    virtual TableCell* cellForRow(int row, TableCell* recycled) = 0;
    virtual void cellTouched(TableCell& /*cell*/, const Touch& /*touch*/) {}
    virtual void tableScrolled(TableView& /*table*/) {}
};

/// A scrolling list, row 0 at the top, that keeps cells only for the rows in view.
class TableView : public ScrollView {
public:
    /// The table asks for its rows at once; the source must outlive it.
    static TableView* create(TableSource& source, Size size) { return make<TableView>(source, size); }
    TableView(TableSource& source, Size size);

    /// Asks for every row again, keeping the scroll where it still fits.
    void reloadData();
    /// Null when the row is out of view.
    TableCell* getCell(int row) const;

protected:
    void onScrolled() override;
    void onTapped(const Touch& touch) override;
    /// A row a click.
    float getWheelStep() const override;

private:
    void showRowsInView();
    void showRow(int row);
    void recycleRowsOutside(int first, int end);

    TableSource& _source;
    int _rowCount = 0;
    float _rowHeight = 0;
    std::vector<Ref<TableCell>> _cells;
    std::vector<Ref<TableCell>> _spareCells;
};

} // namespace engine

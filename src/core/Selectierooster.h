#pragma once
// A grid whose rows the user selects with the mouse: a selected row shows grey, the others
// white. The colour is the selection itself; what the window counts or prints follows it.

#include <QColor>
#include <QTableWidget>
#include <functional>

namespace kk {

class Selectierooster : public QTableWidget {
    Q_OBJECT
public:
    explicit Selectierooster(QWidget* ouder = nullptr);

    static QColor Grijs() { return QColor(128, 128, 128); }
    static QColor Wit() { return QColor(255, 255, 255); }
    static QColor Kleur(bool geselecteerd) { return geselecteerd ? Grijs() : Wit(); }

    // Every cell of the row (from 0) grey or white; a cell the row lacks is made.
    void ZetGeselecteerd(int rij, bool geselecteerd);
    // The cell shows selected; false for a cell that is not there.
    bool IsGrijs(int rij, int kolom) const;
    static bool IsGrijs(const QTableWidgetItem* cel);

    // A press of the mouse on the grid: on a cell with its row counted from 1, on a caption with
    // row 0. The grid keeps no selection of its own, so the press goes no further, also where it
    // hits no cell.
    using Muisklik = std::function<void(int rij, int kolom, Qt::MouseButton knop)>;
    void ZetMuisklik(Muisklik klik);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Muisklik muisklik;
};

} // namespace kk

#pragma once
// The table check: compares the columns of each live table with the table's definition.

#include "core/Kindvenster.h"

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmBestandencheck : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmBestandencheck(QWidget* ouder = nullptr);

    // Compares one table and fills the three lists; false when the table could not be read
    // (the failure has been shown).
    bool TabelKontroleren(const QString& tabel);
    // The start button: selects the first table without comparing it.
    void Begin();
    // Compares the tables from the selected one on, until one differs.
    void AllesControleren();
    // Selects the entry and compares it, as choosing it in the list does.
    bool Kies(int index);

    QComboBox* cmbLijst;
    QPushButton* cmdBegin;
    QPushButton* cmdAlles;
    QListWidget* lFouten;
    std::array<QLabel*, 2> Kopje;
    std::array<QListWidget*, 3> Lijst{};  // 1 and 2

    bool Gestart = false;
    // The number of compared tables with differences since the last "Alles controleren"; shared
    // by every open table check.
    static inline qint16 AfwijkendeTabellen = 0;

    static const QString GeenTabellen;

protected:
    void Geladen() override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool Gekozen(int index);
};

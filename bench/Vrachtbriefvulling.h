#pragma once
// Waybills at a shop's size for the bench: a project of its own whose schedules carry posts of
// every kind (bars from the bending machine and the stirrup automat, half circles, meshes,
// supports, some delivered as another type, some of an item no master row holds, and kinds that
// book no stock) on waybills of given sizes. Built with a few set-based statements on the
// database Vul filled (its diameters, meshes and supports).

#include <QList>
#include <QString>

namespace bank {

struct Vrachtbriefvulling {
    qlonglong project = 0;
    QString posttabel;
    struct Vrachtbrief {
        int id = 0;
        QString nummer;
        int posten = 0;
    };
    QList<Vrachtbrief> vrachtbrieven;  // in the order of the sizes asked, each in state 0
};

// Adds the project and one waybill per size (posts per waybill, in schedules of 100 posts).
// Throws kk::DbFout.
Vrachtbriefvulling VulVrachtbrieven(const QList<int>& groottes);

} // namespace bank

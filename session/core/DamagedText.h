#pragma once
#include <QList>
#include <QString>

// Text pasted from elsewhere can bring half of a surrogate pair: no character, which the server refuses
// naming only a procedure's argument or a statement. A save checks the boxes it writes before anything
// else, so that the user is told which box to type again.
namespace session {

// A box of a window as the message names it ("the remarks"), and what it holds.
struct TypedBox {
    QString name;
    QString text;
};

// The refusal for the first box holding a damaged character; empty when every box can be stored.
QString DamagedTextRefusal(const QList<TypedBox>& boxes);

}  // namespace session

#pragma once

class QLineEdit;

namespace discharge_order {

// Keys typed into a description box are capitals unless the site keeps the letter case (switch
// DisableAutoUCaseHBPS, read at each key), through the family's key filter.
void UpperCaseDescriptionKeys(QLineEdit& box);

// A typed key through the family's key filter's AllUppers, whatever the switch says.
int AllUppersKey(int keyAscii);

// A key typed into one of the order's free texts: an apostrophe becomes a backquote (it would end the
// texts' quoted values in billing's reports; a backquote reads the same), then capitals.
void FreeTextKey(int& keyAscii);

}  // namespace discharge_order

#pragma once

#include "cards/colours.h"
#include "platform/form.h"
#include "platform/imagecontrol.h"
#include "results/namebox.h"
#include "results/sortedlistbox.h"
#include "table/rules.h"

#include <QPushButton>
#include <array>

namespace dunko {

inline constexpr FormSpec bordetForm{"Dunkospelet", 9480, 6840, tableGreen};

// Every control of the table window, from top to bottom as the player sees it; the table positions follow
// from imagePlace(). Image2(0) is the hidden image whose empty picture a gap takes. The picture store
// is no control: it is the CardPictures object, which is never shown.
// clang-format off
inline constexpr std::array bordetControls{
//              name        kind                  left  top  width height  text                            alignment, font, background, tab
    ControlSpec{"Label2",   makeLabel,           {2160, 3960,  975,  255}, "",                             Qt::AlignHCenter},
    ControlSpec{"Label1",   makeLabel,           { 120, 4080, 1335,  735}, "Tack för kortbilderna, ritade för Dunkospelet!"},
    ControlSpec{"Label6",   makeLabel,           {8280, 4080, 1095,  255}, "Kort kvar:",                   Qt::AlignHCenter},
    ControlSpec{"Command1", make<QPushButton>,   {2160, 4200,  975,  495}, "Nästa",                        {}, {}, Background::Window, 0},
    ControlSpec{"Command2", make<QPushButton>,   {3360, 4200,  975,  495}, "Ny patiens",                   {}, {}, Background::Window, 1},
    ControlSpec{"Command3", make<QPushButton>,   {4560, 4200,  975,  495}, "Avsluta",                      {}, {}, Background::Window, 2},
    ControlSpec{"Command4", make<QPushButton>,   {5760, 4200,  975,  495}, "Ångra drag",                   {}, {}, Background::Window, 3},
    ControlSpec{"Command5", make<QPushButton>,   {6960, 4200,  975,  495}, "Hjälp",                        {}, {}, Background::Window, 6},
    ControlSpec{"Label7",   makeLabel,           {8280, 4440, 1095,  855}, "",                             Qt::AlignHCenter, {"MS Sans Serif", 24}},
    ControlSpec{"Label3",   makeLabel,           {2160, 4800, 5775,  255}, "Reslutatlistan visas som Omgång, Kort kvar, Tid för spelet, Datum och Namn", Qt::AlignHCenter},
    ControlSpec{"List1",    make<SortedListBox>, {2160, 5040, 5775, 1530}, "",                             {}, {"Courier New", 8.25}, Background::Window, 4},
    ControlSpec{"Label4",   makeLabel,           { 120, 5280, 1935,  615}, "Vem spelar nu? Skriv in ditt namn eller klicka på resultatlistan", Qt::AlignHCenter},
    ControlSpec{"Label5",   makeLabel,           {8160, 5520, 1215,  375}, ""},
    ControlSpec{"Text1",    make<NameBox>,       { 120, 6000, 1935,  285}, "Dunko",                        {}, {}, Background::Window, 5},
    ControlSpec{"Command6", make<QPushButton>,   {8040, 6120, 1335,  495}, "Rensa topplistan",             {}, {}, Background::Window, 7},
    ControlSpec{"Image2(0)", make<ImageControl>, { 240, 4200,  570,  780}},
};
// clang-format on

// Image2(p) of table position p, 1..52.
constexpr TwipsRect imagePlace(Position p) {
    const int row = (p - 1) / rowLength;
    const int column = (p - 1) % rowLength;
    return {120 + 720 * column, 120 + 960 * row, 615, 855};
}

} // namespace dunko

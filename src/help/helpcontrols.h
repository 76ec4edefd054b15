#pragma once

#include "cards/cardvalue.h"
#include "cards/colours.h"
#include "platform/form.h"

#include <QPushButton>
#include <array>

namespace dunko {

inline constexpr FormSpec helpForm{"Dunkospelet", 9510, 6915, tableGreen, TwipsPoint{1125, 1050}};

// Every control of the help window; the finished layout of the 52 pictures follows from cardPlace().
// clang-format off
inline constexpr std::array helpControls{
//              name        kind                left  top  width height  text, alignment, font, background, tab
    ControlSpec{"Label1",   makeLabel,         { 240,  120, 8415,  735}, "Hejsan! Denna patiens går ut på att man lägger 4 rader med 13 kort i varje rad. Sedan tar man bort essen. Med hjälp av luckorna som essen skapar kan man flytta kort till luckorna och skall sedan ordna till alla 4 raderna till en stege från 2 till kung i rätt färg. Du har tre försök på dig. Lycka till!", Qt::AlignHCenter},
    ControlSpec{"Label2",   makeLabel,         {1680,  960, 6135,  255}, "En rätt klarad patiens kan se ut så här, alltså en stege i rätt färg från 2 till kung.", Qt::AlignHCenter},
    ControlSpec{"Label3",   makeLabel,         { 240, 4920, 1815, 1815}, "Observera att Dunkospelet skapar en fil i samma bibliotek som programmet ligger i. Den heter toppfil.txt och lagrar alla resultat som görs. Om man vill rensa filen görs det med knappen 'Rensa topplistan'", Qt::AlignHCenter, {}, Background::ButtonFace},
    ControlSpec{"Label4",   makeLabel,         {6480, 4920, 1455, 1575}, "Alltså, klicka med musen på det kort som kan platsa i luckan. Tryck på 'Nästa' för en ny omgång när alla kungarna låser upp de tomma luckorna.", Qt::AlignHCenter},
    ControlSpec{"Command1", make<QPushButton>, {3960, 6120, 1335,  615}, "OK", {}, {}, Background::Window, 0},
};
// clang-format on

// Four rows from the 2 to the king, one suit to a row, and the aces fanned out below them.
constexpr TwipsRect cardPlace(CardValue v) {
    const int suit = suitBlock(v);
    const int rank = rankOf(v);
    if (rank == 1) {
        return {3960 + 240 * suit, 5160, 570, 780};
    }
    return {240 + 720 * (rank - 2), 1320 + 840 * suit, 570, 780};
}

} // namespace dunko

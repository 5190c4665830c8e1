#include "shell/HelpTexts.h"

namespace shell {

std::string HelpTexts::wrap(const std::string& body) {
    return "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"18\" COLOR=\"#ffffff\">" + body + "</FONT></P>";
}

std::string HelpTexts::English() {
    return wrap(
        "<B>Vorlik</B> is a popular card game.<BR><BR>"
        "The aim is to capture cards from the table with a card from your hand that equals one "
        "table card or the sum of several of them.<BR><BR>"
        "The game is played with a deck of 52 cards. Each player is dealt six cards, and four cards "
        "lie open on the table.<BR><BR>"
        "<B>Card values:</B> the ace counts one or eleven, the two to the ten count their number, the "
        "jack twelve, the queen thirteen and the king fourteen.<BR><BR>"
        "A player who cannot or does not want to take anything lays a card on the table.<BR><BR>"
        "When the hands are empty, each player is dealt six more cards, until the stock is used "
        "up.<BR><BR>"
        "At the end of the deal the player who made the last capture takes the cards left on the "
        "table.<BR><BR>"
        "<B>Scoring:</B> each ten, jack, queen, king and ace is worth one point, the ten of diamonds "
        "two points and the two of clubs one point; the other cards are worth nothing. The player "
        "with the most cards gets three extra points, so a deal holds 25 points.<BR><BR>"
        "<B>Tabla:</B> a capture that empties the table earns one extra point.<BR><BR>"
        "<B>Goal:</B> to be the first to pass 100 points in total.");
}

std::string HelpTexts::Serbian() {
    return wrap("<B>Vorlik</B> je popularna kartaška igra.<BR><BR>"
                "Cilj je da kartom iz ruke nosite karte sa stola: kartu jednake vrednosti ili više karata "
                "čiji je zbir jednak vrednosti vaše karte.<BR><BR>"
                "Igra se špilom od 52 karte. Svaki igrač dobija šest karata, a četiri karte leže otvorene "
                "na stolu.<BR><BR>"
                "<B>Vrednosti karata:</B> as vredi jedan ili jedanaest, karte od dvojke do desetke vrede "
                "koliko im je broj, žandar dvanaest, dama trinaest, a kralj četrnaest.<BR><BR>"
                "Igrač koji ne može ili ne želi da nosi spušta kartu na sto.<BR><BR>"
                "Kada se ruke isprazne, svaki igrač dobija još šest karata, sve dok se špil ne potroši."
                "<BR><BR>"
                "Na kraju deljenja igrač koji je poslednji nosio uzima karte koje su ostale na stolu."
                "<BR><BR>"
                "<B>Bodovanje:</B> svaka desetka, žandar, dama, kralj i as vrede po jedan poen, desetka karo "
                "dva poena, a dvojka tref jedan poen; ostale karte ne donose poene. Igrač sa najviše karata "
                "dobija tri dodatna poena, tako da jedno deljenje nosi 25 poena.<BR><BR>"
                "<B>Tabla:</B> nošenje kojim se sto isprazni donosi jedan dodatni poen.<BR><BR>"
                "<B>Cilj:</B> prvi preći ukupno 100 poena.");
}

} // namespace shell

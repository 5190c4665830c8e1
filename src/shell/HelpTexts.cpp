/*
 * Builds the help text as one HTML string per language, fresh on each call. Each language's method
 * lists its sections as string literals, one helper joins them with a gap, and wrap puts a single
 * paragraph and font around the result. Nothing is stored between calls, so the calls may come in
 * any order.
 */
#include "shell/HelpTexts.h"

#include <initializer_list>

namespace shell {

namespace {
// Between sections: a break and a short blank line, so the sections stand apart and the whole text still
// fits the help field.
constexpr const char* kGap = "<BR><FONT SIZE=\"8\"> </FONT><BR>";

// The gap goes in front of a part only once there is text before it, so three parts get two gaps
// and neither end has one. An empty list gives an empty string.
std::string sections(std::initializer_list<const char*> parts) {
    std::string out;
    for (const char* p : parts) {
        if (!out.empty())
            out += kGap;
        out += p;
    }
    return out;
}
} // namespace

// The body goes in unescaped, which lets its bold tags and the gap's smaller font work inside the
// outer font; a literal < or & in it would be read as markup.
std::string HelpTexts::wrap(const std::string& body) {
    return "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"18\" COLOR=\"#ffffff\">" + body + "</FONT></P>";
}

// Only a comma ends a section: neighbouring literals without one fuse into the same section. The
// scoring figures must agree: five ranks of four cards give 20, the ten of diamonds 1 more, the
// two of clubs 1 and most cards 3, so 25.
std::string HelpTexts::English() {
    return wrap(sections({
        "<B>Vorlik</B> is a popular card game.",
        "The aim is to capture cards from the table with a card from your hand that equals one table card or "
        "the sum of several of them.",
        "The game is played with a deck of 52 cards. Each player is dealt six cards, and four cards lie open "
        "on the table.",
        "<B>Card values:</B> the ace counts one or eleven, the two to the ten count their number, the jack "
        "twelve, the queen thirteen and the king fourteen.",
        "A player who cannot or does not want to take anything lays a card on the table.",
        "When the hands are empty, each player is dealt six more cards, until the stock is used up.",
        "At the end of the deal the player who made the last capture takes the cards left on the table.",
        "<B>Scoring:</B> each ten, jack, queen, king and ace is worth one point, the ten of diamonds two "
        "points "
        "and the two of clubs one point; the other cards are worth nothing. The player with the most cards "
        "gets three extra points, so a deal holds 25 points.",
        "<B>Tabla:</B> a capture that empties the table earns one extra point.",
        "<B>Goal:</B> to be the first to pass 100 points in total.",
    }));
}

// Keeps the same sections in the same order as the English text, so a changed rule or number has
// to be changed in both.
std::string HelpTexts::Serbian() {
    return wrap(sections({
        "<B>Vorlik</B> je popularna kartaška igra.",
        "Cilj je da kartom iz ruke nosite karte sa stola: kartu jednake vrednosti ili više karata čiji je "
        "zbir jednak vrednosti vaše karte.",
        "Igra se špilom od 52 karte. Svaki igrač dobija šest karata, a četiri karte leže otvorene na stolu.",
        "<B>Vrednosti karata:</B> as vredi jedan ili jedanaest, karte od dvojke do desetke vrede koliko im "
        "je "
        "broj, žandar dvanaest, dama trinaest, a kralj četrnaest.",
        "Igrač koji ne može ili ne želi da nosi spušta kartu na sto.",
        "Kada se ruke isprazne, svaki igrač dobija još šest karata, sve dok se špil ne potroši.",
        "Na kraju deljenja igrač koji je poslednji nosio uzima karte koje su ostale na stolu.",
        "<B>Bodovanje:</B> svaka desetka, žandar, dama, kralj i as vrede po jedan poen, desetka karo dva "
        "poena, "
        "a dvojka tref jedan poen; ostale karte ne donose poene. Igrač sa najviše karata dobija tri dodatna "
        "poena, tako da jedno deljenje nosi 25 poena.",
        "<B>Tabla:</B> nošenje kojim se sto isprazni donosi jedan dodatni poen.",
        "<B>Cilj:</B> prvi preći ukupno 100 poena.",
    }));
}

} // namespace shell

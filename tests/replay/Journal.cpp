/*
 * Records, as short text effects, what each replay step changes in the game state and the main
 * window. Take captures a Snapshot of the board, selection, counters and control captions. Look
 * compares it with the previous snapshot and appends one effect per difference, then keeps the new
 * snapshot as the base. Note and LinkAccepted call Look first, so pending changes are logged
 * before their own effect. TakeEffects flushes, joins and empties the list, and State gives a
 * one-line summary with hashes of the board and of parts of two window pictures.
 */
#include "Journal.h"

#include <cstdio>

#include "gfx/Bitmap.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"
#include "window/FrmMain.h"
#include "window/Program.h"

namespace kelvaro_replay {

using game::gameState;

namespace {

constexpr gfx::Colour kLinkViolet = 0xF93A74;

// Row first, then column: Cell(3,7) is "3,7".
std::string Cell(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }

std::string Hex(uint32_t v) {
    char s[16];
    // Eight lower-case hex digits, zero-padded.
    std::snprintf(s, sizeof s, "%08x", v);
    return s;
}

uint32_t Fnv(uint32_t h, uint32_t v) {
    // One FNV-1a round per byte of v, lowest byte first: xor the byte in, then multiply.
    for (int i = 0; i < 4; ++i) h = (h ^ ((v >> (8 * i)) & 0xFF)) * 16777619u;
    return h;
}

uint32_t BoardDigest(const game::Board& b) {
    uint32_t h = 2166136261u;
    for (int r = 1; r <= game::kRows; ++r)
        for (int c = 1; c <= game::kCols; ++c) h = Fnv(h, static_cast<uint32_t>(b[r][c].state << 8 | b[r][c].face));
    return h;
}

// The field of the board and the time bar; the ring shows the window's own
// artwork, which this run does not pin.
uint32_t PictureDigest(const gfx::Bitmap& board, const gfx::Bitmap& bar) {
    uint32_t h = 2166136261u;
    // Hashes the board picture over x 40..599 and y 40..439, then the single row y=5 of the bar.
    for (int y = 40; y < 440; ++y)
        for (int x = 40; x < 600; ++x) h = Fnv(h, board.GetPixel(x, y));
    for (int x = 0; x < bar.Width(); ++x) h = Fnv(h, bar.GetPixel(x, 5));
    return h;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

int Journal::LinkPixels() const {
    const gfx::Bitmap& b = program_.frmMain->Picture1->Surface();
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.GetPixel(x, y) == kLinkViolet;
    return n;
}

Journal::Snapshot Journal::Take() const {
    const game::GameState& gs = gameState;
    const window::FrmMain& f = *program_.frmMain;
    Snapshot s;
    for (int r = 0; r <= game::kRows; ++r)
        for (int c = 0; c <= game::kCols; ++c) s.board[r][c] = gs.board[r][c];
    s.rowA = gs.rowA, s.colA = gs.colA, s.rowB = gs.rowB, s.colB = gs.colB;
    s.level = gs.level, s.pairs = gs.pairsRemoved, s.time = gs.timeLeft, s.hints = gs.hintsLeft;
    s.running = gs.gameRunning, s.paused = gs.paused, s.finished = gs.boardFinished;
    s.clockOn = f.Timer2->Enabled();
    s.interval = f.Timer2->Interval();
    // The line lives only while a pair is accepted; counting it is not free.
    s.linkPixels = gs.accepting || last_.linkPixels != 0 ? LinkPixels() : 0;
    s.label3 = f.Label3->Caption();
    s.label4 = f.Label4->Caption();
    // Label4 counts as shown only when it is both visible and enabled.
    s.label4Shown = f.Label4->Visible() && f.Label4->Enabled();
    s.pauseCaption = f.XPButton2->Caption();
    s.hintCaption = f.XPButton5->Caption();
    s.hintEnabled = f.XPButton5->Enabled();
    return s;
}

void Journal::Add(std::string effect) {
    effects_.push_back(std::move(effect));
    // Any other effect ends a run of clock ticks.
    lastWasClock_ = false;
}

// Ticks in a row read as one range: "clock 149..120".
void Journal::AddClock(int16_t time) {
    if (lastWasClock_) {
        // Overwrites the run's entry while keeping its first tick: ticks 149, 148, 147 give "clock
        // 149..147".
        effects_.back() = "clock " + std::to_string(clockFrom_) + ".." + std::to_string(time);
        return;
    }
    Add("clock " + std::to_string(time));
    lastWasClock_ = true;
    clockFrom_ = time;
}

void Journal::Look() {
    if (!program_.frmMain) return;
    Snapshot now = Take();
    const Snapshot& was = last_;
    // The draw count is reported once per Look and then reset.
    if (draws_) Add("draws " + std::to_string(draws_));
    draws_ = 0;
    std::vector<std::string> cells;
    int changed = 0;
    for (int r = 1; r <= game::kRows; ++r)
        for (int c = 1; c <= game::kCols; ++c) {
            const game::BoardCell &a = was.board[r][c], &b = now.board[r][c];
            if (a.state == b.state && a.face == b.face) continue;
            ++changed;
            // A filled cell reads "+r,c:face" and an emptied one "-r,c".
            cells.push_back((b.state ? "+" : "-") + Cell(r, c) + (b.state ? ":" + std::to_string(b.face) : ""));
        }
    // More than six changed cells become one entry with the count and the board hash, instead of
    // one entry per cell.
    if (changed > 6)
        Add("cells " + std::to_string(changed) + " board#" + Hex(BoardDigest(now.board)));
    else if (changed)
        for (const std::string& c : cells) Add("cell " + c);
    if (now.linkPixels != was.linkPixels) Add("line " + std::to_string(now.linkPixels) + "px");
    if (now.rowA != was.rowA || now.colA != was.colA || now.rowB != was.rowB || now.colB != was.colB)
        Add("sel " + Cell(now.rowA, now.colA) + " " + Cell(now.rowB, now.colB));
    if (now.pairs != was.pairs) Add("pairs " + std::to_string(now.pairs));
    // Time goes through AddClock, so consecutive ticks merge into a range.
    if (now.time != was.time) AddClock(now.time);
    if (now.clockOn != was.clockOn || now.interval != was.interval)
        Add(std::string("Timer2 ") + (now.clockOn ? "on " : "off ") + std::to_string(now.interval));
    if (now.level != was.level) Add("level " + std::to_string(now.level));
    if (now.hints != was.hints) Add("hints " + std::to_string(now.hints));
    if (now.running != was.running) Add(now.running ? "running" : "stopped");
    if (now.paused != was.paused) Add(now.paused ? "paused" : "resumed");
    if (now.finished != was.finished) Add(now.finished ? "finished" : "unfinished");
    if (now.label3 != was.label3) Add("Label3 " + Quoted(now.label3));
    if (now.label4 != was.label4 || now.label4Shown != was.label4Shown)
        Add("Label4 " + Quoted(now.label4) + (now.label4Shown ? " shown" : " hidden"));
    if (now.pauseCaption != was.pauseCaption) Add("XPButton2 " + Quoted(now.pauseCaption));
    if (now.hintCaption != was.hintCaption || now.hintEnabled != was.hintEnabled)
        Add("XPButton5 " + Quoted(now.hintCaption) + (now.hintEnabled ? "" : " disabled"));
    // The new snapshot becomes the base for the next comparison, so each change is reported only
    // once.
    last_ = std::move(now);
}

void Journal::Note(const std::string& effect) {
    // Logs pending state changes before the note, keeping them in the order they happened.
    Look();
    Add(effect);
}

void Journal::LinkAccepted() {
    // Probes of the pair scans only report; only a removal is an effect.
    if (!gameState.removeOnLink) return;
    std::string path = "link";
    // Walks steps 1 to pathNext-1. Each step adds its cell and a letter from "RDLU" chosen by dir,
    // which must be 1..4.
    for (int k = 1; k < gameState.pathNext; ++k) {
        const game::PathStep& s = gameState.pathStack[k];
        path += " " + Cell(s.row, s.col) + ">" + "RDLU"[s.dir - 1];
    }
    Note(path);
}

std::string Journal::TakeEffects() {
    Look();
    std::string out;
    // Separates entries with "; ", with none before the first.
    for (const std::string& e : effects_) out += (out.empty() ? "" : "; ") + e;
    effects_.clear();
    // Starts a fresh batch, so the next tick is not merged into an entry already handed out.
    lastWasClock_ = false;
    return out;
}

std::string Journal::State() const {
    const game::GameState& gs = gameState;
    const window::FrmMain& f = *program_.frmMain;
    int tiles = 0;
    // Counts cells whose state is 1, in rows 2..11 and columns 2..15 only.
    for (int r = 2; r <= 11; ++r)
        for (int c = 2; c <= 15; ++c) tiles += gs.board[r][c].state == 1;
    std::string s = "A " + Cell(gs.rowA, gs.colA) + " B " + Cell(gs.rowB, gs.colB);
    s += " level " + std::to_string(gs.level) + " pairs " + std::to_string(gs.pairsRemoved);
    s += " time " + std::to_string(gs.timeLeft) + " hints " + std::to_string(gs.hintsLeft);
    s += std::string(gs.gameRunning ? " running" : " stopped") + (gs.paused ? " paused" : "") +
         (gs.boardFinished ? " finished" : "");
    s += " tiles " + std::to_string(tiles) + " board#" + Hex(BoardDigest(gs.board));
    // Picture1 is hashed as the board picture and Picture3 as the bar.
    s += " pic#" + Hex(PictureDigest(f.Picture1->Surface(), f.Picture3->Surface()));
    return s;
}

}  // namespace kelvaro_replay

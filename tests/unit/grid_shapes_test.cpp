// The shapes on the 32 x 32 grid: the cells each visits in preview mode (in
// order, as recorded in point_list) and the dots each paints in commit mode,
// against cell lists and pictures worked out by hand.
#include "tools/grid_shapes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/pattern_store.h"
#include "editor_fixture.h"
#include "machine/model.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;
using Picture = std::vector<std::string>;

// Must not be 0, because the tests wipe the character's dots to 0 between cases and take a dot as
// painted only when it equals this colour.
constexpr int paint = 9;

// Gives each test a freshly reset pattern store with one character to draw into. The character and
// colour are chosen after the resets, so nothing those do can override them.
class GridShapes : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        reset_store();
        current_char = 4;
        draw_color = paint;
    }
    // The count has to come from the preview call just made, since point_list is shared by the
    // shapes. The cells are copied out in order, repeats included, and a count of -1, which a
    // commit returns, gives an empty list.
    static Cells recorded(int count) {
        Cells cells;
        for (int i = 0; i < count; i++) cells.emplace_back(point_list[i].x, point_list[i].y);
        return cells;
    }
    // The top-left w x h dots of the current character: '#' painted, '.' not.
    static Picture painted(int w, int h) {
        // One string per row, so a dot is rows[y][x]. A dot of another colour than paint also
        // reads as '.'.
        Picture rows;
        for (int y = 0; y < h; y++) {
            std::string row;
            for (int x = 0; x < w; x++) row += char_dot(current_char, x, y) == paint ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // Scans the character's whole dot array, so it also finds strays outside the small window that
    // painted() looks at.
    static int painted_count() {
        int n = 0;
        for (int i = 0; i < char_bytes; i++)
            n += pattern_set.char_images[current_char].dots[i] == paint;
        return n;
    }
};

TEST_F(GridShapes, LinesWalkFromTheirStartCell) {
    struct Case {
        int x0, y0, x1, y1;
        Cells cells;
    };
    const Case cases[] = {
        // One cell.
        {5, 5, 5, 5, {{5, 5}}},
        // Diagonal neighbours: the walk goes along y and misses the end cell.
        {0, 0, 1, 1, {{0, 0}, {0, 1}}},
        {0, 0, 2, 2, {{0, 0}, {1, 1}, {2, 2}}},
        // The minor step waits until the error exceeds the major length, so
        // the two directions take different cells.
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 1}, {0, 0}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
    };
    for (const Case& c : cases) {
        const Cells& expected = c.cells;
        int count = grid_line(c.x0, c.y0, c.x1, c.y1, raster_preview);
        EXPECT_EQ(recorded(count), expected)
            << "(" << c.x0 << "," << c.y0 << ")-(" << c.x1 << "," << c.y1 << ")";
        // The commit paints what the preview showed.
        memset(pattern_set.char_images[current_char].dots, 0, char_bytes);
        // A commit has no recorded cells to report and returns -1 instead of a count.
        EXPECT_EQ(grid_line(c.x0, c.y0, c.x1, c.y1, raster_commit), -1);
        std::set<std::pair<int, int>> unique(expected.begin(), expected.end());
        // The count and the loop below prove the match together: if n dots are painted and all n
        // distinct expected cells are among them, no stray dot can exist.
        EXPECT_EQ(painted_count(), static_cast<int>(unique.size()));
        for (auto cell : unique) EXPECT_EQ(char_dot(current_char, cell.first, cell.second), paint);
    }
}

TEST_F(GridShapes, RectanglesCoverTheSameDotsWhicheverWayTheyAreDragged) {
    // The empty ring around columns and rows 1 to 4 shows a side drawn one cell too far out, and
    // the empty middle tells a frame from a box.
    const Picture frame = {
        "......", ".####.", ".#..#.", ".#..#.", ".####.", "......",
    };
    const Picture box = {
        "......", ".####.", ".####.", ".####.", ".####.", "......",
    };
    // The same two opposite corners, reached by dragging right and down, left and up, left and
    // down, and right and up.
    const int drags[4][4] = {{1, 1, 4, 4}, {4, 4, 1, 1}, {4, 1, 1, 4}, {1, 4, 4, 1}};
    for (const auto& d : drags) {
        memset(pattern_set.char_images[current_char].dots, 0, char_bytes);
        EXPECT_EQ(grid_rect(d[0], d[1], d[2], d[3], raster_commit, rect_frame), -1);
        EXPECT_EQ(painted(6, 6), frame) << d[0] << "," << d[1] << " to " << d[2] << "," << d[3];
        // Without this wipe the frame's dots would still be there and would hide a box that missed
        // part of its outline.
        memset(pattern_set.char_images[current_char].dots, 0, char_bytes);
        grid_rect(d[0], d[1], d[2], d[3], raster_commit, rect_box);
        EXPECT_EQ(painted(6, 6), box) << d[0] << "," << d[1] << " to " << d[2] << "," << d[3];
        // Frame or box, the preview is the outline.
        int count = grid_rect(d[0], d[1], d[2], d[3], raster_preview, rect_box);
        // The order is fixed too: for each column from 1 to 4 the top cell and then the bottom
        // one, then the left and right cells of rows 2 and 3. That makes 8 + 4 = 12 entries
        // without a repeated corner, and the same list for all four drags.
        EXPECT_EQ(recorded(count), (Cells{{1, 1},
                                          {1, 4},
                                          {2, 1},
                                          {2, 4},
                                          {3, 1},
                                          {3, 4},
                                          {4, 1},
                                          {4, 4},
                                          {1, 2},
                                          {4, 2},
                                          {1, 3},
                                          {4, 3}}));
    }
}

TEST_F(GridShapes, ThinRectanglesAreStraightRuns) {
    // The coinciding sides are visited twice.
    int count = grid_rect(2, 7, 4, 7, raster_preview, rect_frame);
    // The top and bottom sides are both row 7, so columns 2 to 4 give three pairs of equal cells,
    // six entries in all.
    EXPECT_EQ(recorded(count), (Cells{{2, 7}, {2, 7}, {3, 7}, {3, 7}, {4, 7}, {4, 7}}));
    count = grid_rect(6, 6, 6, 6, raster_preview, rect_box);
    EXPECT_EQ(recorded(count), (Cells{{6, 6}, {6, 6}}));

    // Dragged upwards along column 0, then a single dot at (2, 1). Nothing is wiped between the
    // two commits, so the picture also shows that the second leaves the first alone.
    grid_rect(0, 3, 0, 0, raster_commit, rect_frame);
    grid_rect(2, 1, 2, 1, raster_commit, rect_box);
    EXPECT_EQ(painted(3, 5), (Picture{"#..", "#.#", "#..", "#..", "..."}));
}

TEST_F(GridShapes, ThePreviewOfARectangleStopsAtTheGridsEdge) {
    // The copy target's outline may reach past row and column 31.
    int count = grid_rect(30, 29, 33, 34, raster_preview, rect_frame);
    // Unclipped, this outline would have 16 entries: two for each of columns 30 to 33 and two for
    // each of rows 30 to 33. The bottom row 34 and the right column 33 lie outside, which leaves
    // two cells of the top row and two of the left column.
    EXPECT_EQ(recorded(count), (Cells{{30, 29}, {31, 29}, {30, 30}, {30, 31}}));
    count = grid_rect(29, 30, 31, 31, raster_preview, rect_frame);
    // Ending exactly on 31 loses nothing. The rectangle is two rows high, so there are no rows
    // between the sides to add.
    EXPECT_EQ(recorded(count), (Cells{{29, 30}, {29, 31}, {30, 30}, {30, 31}, {31, 30}, {31, 31}}));
}

TEST_F(GridShapes, TheRadiusIsTheDistanceCutToAWholeNumber) {
    struct Case {
        int cx, cy, px, py, r;
    };
    // From (4, 4) to (6, 7) is the root of 13, about 3.6, which gives 3 where rounding would give
    // 4. The grid's full diagonal is the root of 1922, about 43.8, hence 43, the largest radius
    // two cells of the grid can make.
    const Case cases[] = {
        {5, 5, 5, 5, 0},    {0, 0, 3, 4, 5},    {10, 10, 7, 6, 5}, {4, 4, 5, 5, 1}, {4, 4, 6, 7, 3},
        {0, 0, 31, 31, 43}, {31, 0, 0, 31, 43}, {9, 9, 9, 1, 8},   {0, 0, 5, 5, 7}, {3, 3, 0, 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(circle_radius(c.cx, c.cy, c.px, c.py), c.r)
            << "(" << c.cx << "," << c.cy << ") to (" << c.px << "," << c.py << ")";
    }
}

TEST_F(GridShapes, CirclesOfTheSmallRadii) {
    struct Case {
        int r;
        Picture dots;  // centred on (3, 3)
        int entries;   // recorded in preview, repeats included
    };
    // The entries come in eights and exceed the distinct cells: radius 0 records its one cell
    // eight times, and radius 3 has 24 entries for 16 cells. Radius 3 is also the largest that
    // fits the 7 x 7 window around (3, 3).
    const Case cases[] = {
        {0, {".......", ".......", ".......", "...#...", ".......", ".......", "......."}, 8},
        {1, {".......", ".......", "..###..", "..#.#..", "..###..", ".......", "......."}, 16},
        {2, {".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."}, 16},
        {3, {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."}, 24},
    };
    for (const Case& c : cases) {
        memset(pattern_set.char_images[current_char].dots, 0, char_bytes);
        EXPECT_EQ(grid_circle(3, 3, c.r, raster_commit), -1);
        EXPECT_EQ(painted(7, 7), c.dots) << "r " << c.r;
        // The preview shows exactly the cells that the commit paints.
        int count = grid_circle(3, 3, c.r, raster_preview);
        EXPECT_EQ(count, c.entries) << "r " << c.r;
        // Sets drop the repeats and the order, so only which cells are shown is compared.
        std::set<std::pair<int, int>> shown;
        for (auto cell : recorded(count)) shown.insert(cell);
        std::set<std::pair<int, int>> dots;
        for (int y = 0; y < 7; y++)
            for (int x = 0; x < 7; x++)
                if (c.dots[y][x] == '#') dots.insert({x, y});
        EXPECT_EQ(shown, dots) << "r " << c.r;
        EXPECT_EQ(painted_count(), static_cast<int>(dots.size())) << "r " << c.r;
    }
}

TEST_F(GridShapes, ACircleAtTheCornerKeepsOnlyWhatLiesInTheGrid) {
    grid_circle(0, 0, 3, raster_commit);
    // The lower right quarter of the radius 3 circle in the test above, with its centre moved from
    // (3, 3) to (0, 0). Five of its 16 cells remain, and the count below shows that none of the
    // others landed elsewhere in the character.
    EXPECT_EQ(painted(5, 5), (Picture{"...#.", "...#.", "..#..", "##...", "....."}));
    EXPECT_EQ(painted_count(), 5);

    // A large circle about the far corner: nothing wraps to the near edges.
    memset(pattern_set.char_images[current_char].dots, 0, char_bytes);
    // The circle starts at 31 - 20 = 11 and would run on to 51. A cell at 32 to 42 that wrapped
    // round would land at 0 to 10, below the limit checked here.
    int count = grid_circle(31, 31, 20, raster_preview);
    for (auto cell : recorded(count)) {
        EXPECT_GE(cell.first, 11);
        EXPECT_GE(cell.second, 11);
    }
    grid_circle(31, 31, 20, raster_commit);
    for (int i = 0; i < 32; i++) {
        EXPECT_NE(char_dot(current_char, i, 0), paint);
        EXPECT_NE(char_dot(current_char, 0, i), paint);
    }
    // The leftmost and topmost cells, 20 away from the centre, show that the part inside the grid
    // was really painted.
    EXPECT_EQ(char_dot(current_char, 11, 31), paint);
    EXPECT_EQ(char_dot(current_char, 31, 11), paint);
}

}  // namespace

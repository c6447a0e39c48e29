/*
 * Checks that a pair passes frames and bells to both displays and keeps departed rows if either
 * wants them.
 */
#include "console/display_pair.h"

#include <gtest/gtest.h>

#include "console/fakes.h"
#include "console/transcript.h"

namespace periodos {
namespace {

TEST(DisplayPairTest, BothDisplaysGetEveryFrame) {
  RecordingDisplay first;
  RecordingDisplay second;
  DisplayPair pair(first, second);
  EXPECT_FALSE(pair.KeepsDepartedRows());
  Screen screen;
  // The visible cursor makes each recording display store this frame as a prompt too.
  pair.Show({screen, true, 1, {}});
  pair.Finish({screen, true, 0, {}});
  for (const RecordingDisplay* display : {&first, &second}) {
    EXPECT_EQ(display->frames.size(), 1u);
    EXPECT_EQ(display->prompts.size(), 1u);
    EXPECT_EQ(display->bells, 1);
    EXPECT_TRUE(display->finished);
  }
  // The recording display wants no rows, so the transcript alone decides here.
  Transcript transcript(-1);
  EXPECT_TRUE(DisplayPair(first, transcript).KeepsDepartedRows());
}

}  // namespace
}  // namespace periodos

/*
 * Checks the object pool that copies a template, hands out inactive copies and makes new ones up
 * to a maximum. The caller owns the list of copies, and each test passes the same list to the
 * filling and the taking calls, so their effects can be read straight from it.
 */
#include "core/utils/object_pooling.h"

#include "engine/base/failure.h"
#include "support/world_test.h"

namespace Zorvan3D {

namespace {

using Pooling = Zorvan3D_ObjectPooling;

class Pebble : public engine::Component {};

class ObjectPooling : public WorldTest {
protected:
    // The maximum limits the length of the whole list, not the number of copies made by this call.
    engine::Ref<Pebble> Take(int maximum) { return Pooling::GetObjectToSpawn(mOriginal, mPool, maximum); }

    engine::Ref<engine::SceneObject> mOriginal = &Add<Pebble>()->Object();
    Pool<Pebble> mPool;
};

TEST_F(ObjectPooling, HandsOutFreeCopiesAndThenGrowsUpToItsMaximum) {
    EXPECT_FALSE(Take(0));
    Pooling::Init(mOriginal, 2, mPool);
    // The first two takes use the copies made by Init, in list order; the third finds none free
    // and grows the list to three.
    for (int i = 0; i < 3; ++i) {
        const auto pebble = Take(3);
        EXPECT_EQ(pebble, mPool.at(i));
        EXPECT_TRUE(pebble->Object().IsActive());
    }
    EXPECT_FALSE(Take(3));

    mPool[0]->Object().Destroy();
    mPool[1]->Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Take(3), mPool[1]);
    // The destroyed copy is skipped but still holds its place in the list, so the pool is at its
    // maximum of three and makes no replacement.
    EXPECT_FALSE(Take(3));
}

TEST_F(ObjectPooling, CopiesGoWhereTheyAreAskedFor) {
    const auto parent = engine::NewObject("Parent");
    Pooling::InitAschildOfParent(mOriginal, parent, 1, mPool, {1, 2, 3}, true);
    EXPECT_EQ(mPool.at(0)->Object().Position(), engine::Vector3(1, 2, 3));
    mOriginal->SetActive(false);
    EXPECT_TRUE(Pooling::GetObjectToSpawn(mOriginal, parent, mPool, 9)->Object().IsActive());
    // The first copy was not free, so the take added a second child, active even though its
    // template had just been switched off.
    EXPECT_EQ(parent->ChildCount(), 2);
}

// Every template is a needed field, so an empty one is a fault that stops the run rather than a pool that stays empty.
TEST_F(ObjectPooling, FailsWithoutTemplateAndListsNothingWithoutParentOrComponent) {
    EXPECT_THROW(Pooling::Init(nullptr, 2, mPool), engine::Failure);
    EXPECT_THROW(Pooling::GetObjectToSpawn(nullptr, mPool, 1), engine::Failure);
    Pooling::InitAschildOfParent(mOriginal, nullptr, 2, mPool);
    Pooling::Init(engine::NewObject("Bare"), 2, mPool);
    const auto parent = engine::NewObject("Parent");
    Pooling::InitAschildOfParent(engine::NewObject("Bare"), parent, 2, mPool, {1, 2, 3}, true);
    EXPECT_THAT(mPool, testing::IsEmpty());
    // Unlisted, but made and placed all the same.
    ASSERT_EQ(parent->ChildCount(), 2);
    EXPECT_EQ(parent->Child(1)->Position(), engine::Vector3(1, 2, 3));
}

}  // namespace

}  // namespace Zorvan3D

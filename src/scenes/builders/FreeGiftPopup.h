#pragma once
// The free-gift popup of the ad mediator's persistent UI, built into the mediator's full-screen
// `freeGiftPopUp` object (made hidden, with nothing on it yet), which gets the `GiftHandler`. Names
// are the object names scripts click.
//
//   freeGiftPopUp        GiftHandler
//   ├─ FreeGiftBg        the backdrop that keeps presses from the scene behind
//   └─ FreeGiftPanel     rests below the screen and slides up each time the popup opens:
//                        FreeGiftTitle, Like, Subscribe, Share (each with its done marker
//                        LikeDone, SubscribeDone, ShareDone as child 0, then its label), WatchVideo,
//                        ShareMenu, CloseBtn
class Engine;
class SceneObject;

void BuildFreeGiftPopup(Engine& engine, SceneObject& popupObject);

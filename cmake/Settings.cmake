# Build settings: secrets and service identifiers live here, never in the sources.
# Changing a preferences key makes every existing save fail its checks, so these stay fixed.
set(ZB_PREFS_PRIVATE_KEY "ZurPedalsHomeYardRide" CACHE STRING "Private key of the tagged preferences store (21 letters)")
set(ZB_PREFS_SECRET_KEY_0 "k3m9x2pa" CACHE STRING "Secret key 0 of the tagged preferences store")
set(ZB_PREFS_SECRET_KEY_1 "q7w1z8rt" CACHE STRING "Secret key 1 of the tagged preferences store")
set(ZB_PREFS_SECRET_KEY_2 "b4n6v0ce" CACHE STRING "Secret key 2 of the tagged preferences store")
set(ZB_PREFS_SECRET_KEY_3 "h2j5l9sd" CACHE STRING "Secret key 3 of the tagged preferences store")
set(ZB_PREFS_SECRET_KEY_4 "y8u3i6fo" CACHE STRING "Secret key 4 of the tagged preferences store")
set(ZB_PREFS_TAG_INT "zi" CACHE STRING "Type tag of int entries")
set(ZB_PREFS_TAG_FLOAT "zf" CACHE STRING "Type tag of float entries")
set(ZB_PREFS_TAG_TEXT "zs" CACHE STRING "Type tag of text entries")
set(ZB_PREFS_SEPARATOR "|" CACHE STRING "Separator of the check text (one character)")
set(ZB_COUPON_GIFT_CODE "ZURFRIEND" CACHE STRING "The coupon code the gift popup hands out")
set(ZB_ADS_GAME_ID "zurbike-desktop" CACHE STRING "Game identifier of the primary rewarded-video service")
set(ZB_ADS_REWARDED_PLACEMENT "Rewarded_Desktop" CACHE STRING "Rewarded placement of the primary rewarded-video service")
set(ZB_ADS_VIDEO_UNIT "house-rewarded" CACHE STRING "Rewarded unit of the second ad service")
set(ZB_ADS_INTERSTITIAL_UNIT "house-interstitial" CACHE STRING "Interstitial unit of the second ad service")
# The trusted day is read from the Date header of this address's answers (any HTTPS page will do).
set(ZB_TIME_URL "https://www.google.com/generate_204" CACHE STRING "Address asked for the web time")

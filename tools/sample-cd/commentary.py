"""What the sample CD's clips show and say.

Every clip the guide can queue is listed once here. A sentence may name a menu
button as {index|Caption}: the caption is spoken and shown, and the clip's flash
file cues that button on the commentary line where the caption starts. The
caption is one the button shows: `cd-check --buttons` lists the buttons, and
the builder stops at a mark that names none of its button's captions.
"""
from dataclasses import dataclass, field


@dataclass(frozen=True)
class Section:
    label: str
    background: str  # ffmpeg colour of the clip's backdrop
    band: str  # ffmpeg colour of the header band


WELCOME = Section("ORVANE Guide", "0x1f4f86", "0x0e2a4a")
CONNECT = Section("Getting Connected", "0x1d6b57", "0x0c3a2e")
TESTS = Section("Readiness Tests", "0x6b4a1d", "0x3a270c")
OPTIMISE = Section("Optimise", "0x5a2d6e", "0x2f1240")
SITE = Section("Build a Web Site", "0x8a3b22", "0x4a1c0e")
ORDERING = Section("Add Ordering", "0x2d5d8a", "0x13304d")


@dataclass(frozen=True)
class Clip:
    name: str  # the ClipName, final full stop included
    section: Section
    title: str  # the title card; "|" breaks its lines
    sentences: tuple = field(default_factory=tuple)
    loops: bool = False  # the test clip repeats while a test runs


CLIPS = (
    Clip("introduction.", WELCOME, "Welcome to|the ORVANE|Guide", (
        "Welcome to the ORVANE Guide for the Telvarro Toolkit.",
        "The guide sits at the edge of your screen while you work.",
        "Each section plays a few short videos, and this text follows the voice.",
        "{1|Getting Connected} helps you onto the internet for the first time.",
        "{2|Build a Web Site} makes your own site in minutes.",
        "{3|Add Ordering} adds an order form to that site.",
        "{4|Close Guide} ends the guide when you are done.",
    )),
    Clip("credits.", WELCOME, "Credits", (
        "The ORVANE Guide was made by the ORVANE Guide team.",
        "Design, programming, pictures and words: the ORVANE Guide team.",
        "Voice by espeak-ng, video by FFmpeg.",
        "Thank you for watching. {4|Close Now} leaves at once.",
    )),
    Clip("Getting Connected Overview.", CONNECT, "Getting|Connected", (
        "This section gets your computer onto the internet.",
        "{6|Hardware Tests} explains modems and checks that yours works.",
        "{7|Internet Provider} finds out whether you have an internet account.",
        "{8|Optimise} has tips to make your connection faster and steadier.",
        "{9|Main Menu} takes you back to the start.",
    )),
    Clip("getting connected hardware 1.", CONNECT, "Your|Modem", (
        "A modem lets your computer talk to the internet over a telephone line.",
        "It may be a card inside the computer, or a small box with a cable.",
        "The guide will now look for a modem on your computer.",
        "It takes a few seconds. {6|Hardware Tests} runs this check whenever you choose it.",
    )),
    Clip("HWDetect3.", TESTS, "Testing...", (
        "Please wait.",
        "The guide is checking your computer for {1|Getting Connected}.",
    ), loops=True),
    Clip("getting connected found modem 1.", TESTS, "Modem|Found", (
        "Good news: the guide found a modem on your computer.",
        "Its maker and model go into your report.",
        "One more short check follows, as part of {6|Hardware Tests}.",
    )),
    Clip("getting connected found modem 2.", TESTS, "Modem|Ready", (
        "Your modem is ready to use.",
        "The guide now writes your report, with a shortcut on your desktop.",
        "Next, choose {7|Internet Provider} to set up your internet account.",
    )),
    Clip("getting connected no modem.", TESTS, "No Modem|Found", (
        "The guide could not find a modem on your computer.",
        "Check that the modem is plugged in, switched on and has its telephone cable.",
        "If it came with a disc, install its driver from that disc.",
        "Then choose {6|Hardware Tests} again.",
        "The guide now writes your report, with a shortcut on the desktop.",
    )),
    Clip("getting connected ISP overview.", CONNECT, "Internet|Provider", (
        "An internet provider is the company that connects you to the internet.",
        "Your computer dials the provider's number through the modem.",
        "The settings for that call are kept in a dial-up entry.",
        "{7|Internet Provider} now asks whether you already have internet access.",
    )),
    Clip("getting connected ISP yes.", CONNECT, "You Are|Connected", (
        "Good: you already have internet access.",
        "Your report now says so.",
        "For ways to make it faster, try {8|Optimise}.",
    )),
    Clip("getting connected ISP no.", CONNECT, "No Access|Yet", (
        "No problem: many people start without an account.",
        "The Telvarro Toolkit CD includes free dial-up access and a web browser.",
        "In a moment the guide offers to install them for you.",
        "Afterwards, {1|Getting Connected} brings you back here.",
    )),
    Clip("getting connected ISP dont know.", TESTS, "Let's|Find Out", (
        "Let's find out together.",
        "The guide looks for dial-up entries on your computer.",
        "If it finds one, it tests whether your telephone line reaches the internet.",
        "You can repeat these checks at any time from {7|Internet Provider}.",
    )),
    Clip("getting connected ISP dont know post YES.", TESTS, "Ready to|Go Online", (
        "The tests found a dial-up entry, and your line reached the internet.",
        "You are ready to go online.",
        "The guide keeps these results for your report.",
        "For tips on speed, choose {8|Optimise}.",
    )),
    Clip("getting connected ISP dont know post NO part1.", TESTS, "Not Yet|Connected", (
        "The tests did not find a working internet connection.",
        "Perhaps there is no dial-up entry yet, or the line was busy.",
        "Check that the telephone cable goes from the modem to the wall socket.",
        "{6|Hardware Tests} can check the modem itself.",
    )),
    Clip("getting connected ISP dont know post NO part2.", TESTS, "Free|Access", (
        "The easiest way forward is the free access on this CD.",
        "It sets up a dial-up entry and a web browser for you.",
        "In a moment the guide asks whether you would like it.",
        "Afterwards it writes your report. {7|Internet Provider} can check again later.",
    )),
    Clip("welcome optimise done tests.", OPTIMISE, "Optimise", (
        "Welcome to the optimisation section.",
        "You have already run the readiness tests, so your report is up to date.",
        "The next videos share tips to speed up your connection.",
        "{9|Main Menu} takes you back at any time.",
    )),
    Clip("One b.", OPTIMISE, "Optimise", (
        "Welcome to the optimisation section.",
        "First, the guide has written a report with your results so far.",
        "You will find its shortcut on your desktop.",
        "The next videos share tips from {8|Optimise}.",
    )),
    Clip("well thats the, take 2.", OPTIMISE, "Quick|Tips", (
        "Well, that's the report. Now some quick tips.",
        "Close programs you are not using before you go online.",
        "Set your modem to its highest speed in its settings.",
        "Empty your browser's cache now and then.",
        "{7|Internet Provider} explains dial-up entries again.",
    )),
    Clip("you'll see that some.", OPTIMISE, "More|Tests?", (
        "You'll see that some tips depend on your modem and line.",
        "The guide can run its tests again to check them.",
        "A question will ask whether you want more tests.",
        "You can also return with {9|Main Menu}.",
    )),
    Clip("IF you are happy.", OPTIMISE, "All|Done", (
        "If you are happy with the results, you are all set.",
        "Your report on the desktop now shows the latest tests.",
        "Choose {9|Main Menu} to try another section.",
    )),
    Clip("byow1.", SITE, "Step 1|Start", (
        "Let's build a web site with Tessilo, the site designer.",
        "Tessilo opens beside the guide.",
        "Pick one of the ready-made designs you like.",
        "Press {10|Next Step} when you are ready to go on.",
    )),
    Clip("byow2.", SITE, "Step 2|Name", (
        "Give your site a name and a title.",
        "The title shows at the top of every page.",
        "{11|Replay Step} plays this step again.",
    )),
    Clip("byow3.", SITE, "Step 3|Pages", (
        "Now add pages: a home page, an about page and a contact page.",
        "Each page gets a button in the site's menu.",
        "Then press {10|Next Step}.",
    )),
    Clip("byow4.", SITE, "Step 4|Words", (
        "Click a page and type your words into it.",
        "Keep sentences short, so visitors read them easily.",
        "When you are done, press {10|Next Step}.",
    )),
    Clip("byow5.", SITE, "Step 5|Pictures", (
        "Add a picture by dragging it onto the page.",
        "Small pictures load faster over a modem.",
        "{11|Replay Step} shows this again.",
    )),
    Clip("byow6.", SITE, "Step 6|Links", (
        "Links take visitors from one page to another.",
        "Select some words, then choose the page they should open.",
        "Press {10|Next Step} to look at your work.",
    )),
    Clip("byow7.", SITE, "Step 7|Preview", (
        "Preview shows your site as a visitor sees it.",
        "Click every link to check that it works.",
        "Press {10|Next Step} to publish the site.",
    )),
    Clip("byow8.", SITE, "Step 8|Publish", (
        "Publish copies your site to your provider's web server.",
        "A shortcut to your provider's web site is now on your desktop.",
        "Well done. {12|Main Menu} takes you back.",
    )),
    Clip("iecom1.", ORDERING, "Ordering|Step 1", (
        "Now let's add ordering, so visitors can buy from your site.",
        "You need the site you built in the last section.",
        "Press {13|Next Step} to begin.",
    )),
    Clip("iecom2.", ORDERING, "Step 2|Products", (
        "List your products: a name, a short description and a picture.",
        "Each product gets its own order button.",
        "{14|Replay Step} plays this step again.",
    )),
    Clip("iecom3.", ORDERING, "Step 3|Prices", (
        "Give each product a price, and set the cost of postage.",
        "The order form adds them up for your customer.",
        "Then press {13|Next Step}.",
    )),
    Clip("iecom4.", ORDERING, "Step 4|Order Form", (
        "The order form asks for the customer's name and address.",
        "Each order reaches you by email, ready to pack and send.",
        "Press {13|Next Step} for the last step.",
    )),
    Clip("iecom5.", ORDERING, "Step 5|Go Live", (
        "Place a test order yourself, then publish the site again.",
        "Your shop is now open.",
        "{15|Main Menu} takes you back to the start.",
    )),
)
